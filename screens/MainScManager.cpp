/*
 * Handles the title screen's buttons and its two developer keys, which Update polls each frame.
 * Both map entries load the same world scene and hide the banner.
 */
#include "screens/MainScManager.h"

#include "ads/BriskoAds.h"
#include "catalogue/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Saturating.h"
#include "progress/Preferences.h"

void MainScManager::Update(float) {
    const eng::Input& input = eng::engine().input();
    if (input.functionKeyPressedThisFrame(kLevelUnlockKey)) LevelUnlock();
    if (input.functionKeyPressedThisFrame(kCoinsKey)) Coins();
}

void MainScManager::PlayClick() {
    // Only this entry counts towards the advert: LoadingScene shows one when this counter reaches
    // 2 and then sets it back to 0.
    Preferences::set_Ads_Play1(eng::addSaturated(Preferences::Ads_Play1(), 1));
    eng::world().loadScene(game::kWorldScenePosition);
    BriskoAds::Hide_Banner();
}

void MainScManager::Table2LevelMap() {
    eng::world().loadScene(game::kWorldScenePosition);
    BriskoAds::Hide_Banner();
}

void MainScManager::LevelUnlock() {
    Preferences::set_Level_Locking(40);
}

// The saturating add stops the total at its limit, where plain addition could overflow.
void MainScManager::Coins() {
    Preferences::set_totalCoins(eng::addSaturated(Preferences::totalCoins(), 500));
}

void MainScManager::rate_us() {
    eng::engine().device().open(eng::KnownAddress::StorePage);
}

void MainScManager::more_games() {
    eng::engine().device().open(eng::KnownAddress::MakerPage);
}

void MainScManager::clickOnPrivacyLink() {
    eng::engine().device().open(eng::KnownAddress::PrivacyPolicy);
}
