#include "screens/LoadingScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ads/BriskoAds.h"
#include "catalogue/SceneTravel.h"
#include "engine/Engine.h"
#include "progress/Preferences.h"

void LoadingScene::fields(eng::FieldIO& io) {
    io("tipText", tipText)("LoadingBar", LoadingBar)("LoadingTime", LoadingTime)(
        "barFilled", barFilled)("percentageText", percentageText)(
        "interstitialLoaded", interstitialLoaded)("tipsList", tipsList);
}

bool LoadingScene::offersInterstitial(int sceneNumber) {
    return SceneTravel::offersInterstitial(sceneNumber);
}

void LoadingScene::Start() {
    // The view is always 15 x 10 (aspect 1.5), so there is no camera to adjust here.
    if (eng::Image* bar = LoadingBar.alive()) bar->fillAmount = 0;
    // Bar share per second: 0.3 fills it in about 3.3 seconds and reaches half after about 1.7.
    LoadingTime = 0.3f;
    barFilled = false;
    interstitialLoaded = false;
    if (eng::Text* tip = tipText.alive(); tip && !tipsList.empty())
        tip->text = tipsList[eng::engine().random().range(0, static_cast<int>(tipsList.size()))];
    BriskoAds::Hide_Banner();
}

void LoadingScene::tryInterstitial() {
    if (interstitialLoaded || !offersInterstitial(SceneNumber)) return;
    // Only the counter that triggered the ad is reset. If both are due, Ads_Play wins and
    // Ads_Play1 keeps its count for a later loading.
    if (Preferences::Ads_Play() >= 1) {
        interstitialLoaded = true;
        BriskoAds::Show_Interstatial();
        Preferences::set_Ads_Play(0);
    } else if (Preferences::Ads_Play1() >= 2) {
        interstitialLoaded = true;
        BriskoAds::Show_Interstatial();
        Preferences::set_Ads_Play1(0);
    }
}

void LoadingScene::Update(float dt) {
    eng::Image* bar = LoadingBar.alive();
    if (!bar) return;
    if (bar->fillAmount < 1) {
        bar->fillAmount = std::clamp(bar->fillAmount + LoadingTime * dt, 0.0f, 1.0f);
        if (bar->fillAmount * 100 >= 50) tryInterstitial();
    } else if (!barFilled) {
        barFilled = true;
        goToNextScene();
    }
    if (eng::Text* shown = percentageText.alive()) {
        // The fill gathers a frame's step at a time, so 0.17 arrives as 0.16999...: rounded to a
        // hundredth of a percent first, it reads 17, as its steps add up to.
        const float percent = std::round(bar->fillAmount * 10000) / 100;
        char digits[8];
        std::snprintf(digits, sizeof digits, "%d", static_cast<int>(std::floor(percent)));
        shown->text = digits;
    }
}

void LoadingScene::goToNextScene() {
    std::string scene = SceneTravel::sceneOf(SceneNumber);
    if (scene.empty()) {
        // Every caller stores a number of the table; this is a developer's slip, not a player's.
        std::fprintf(stderr, "LoadingScene: scene number %d stands for no scene\n", SceneNumber);
        return;
    }
    eng::world().loadScene(scene);
}
