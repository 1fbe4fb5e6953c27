/*
 * Ends a level. WinLevel and LoseLevel first copy the figures from the HUD through TableUIManager,
 * then fill the texts of their panel by child index and show it. A win also stores the rating, may
 * unlock the next level and banks the coins, so it is guarded to run once. The buttons go through
 * leave, which gives game time back before the scene changes. The copied CurrentLevel decides what
 * is rated, unlocked and played next, so it must be filled before those steps.
 */
#include "level/LevelComplete.h"

#include <string>

#include "ads/BriskoAds.h"
#include "catalogue/Economy_Handler.h"
#include "catalogue/Restaurants.h"
#include "catalogue/SceneTravel.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Saturating.h"
#include "level/TableUIManager.h"
#include "progress/Comfort.h"
#include "progress/Preferences.h"
#include "screens/LevelUnlocks.h"
#include "screens/UpdateUIManager.h"

namespace {

// The texts are found by position, so the order of the panel's children is part of the contract. A
// missing parent, child or Text is skipped.
void setChildText(eng::GameObject* parent, size_t index, const std::string& text) {
    eng::GameObject* c = parent ? parent->child(index) : nullptr;
    if (eng::Text* t = c ? c->get<eng::Text>() : nullptr) t->text = text;
}

}  // namespace

void LevelComplete::fields(eng::FieldIO& io) {
    io("tableUIManager", tableUIManager)("levelComplete", levelComplete)(
        "LevelPassObj", LevelPassObj)("levelFail", levelFail)("levelFailObj", levelFailObj)(
        "targetCoins", targetCoins)("earnedCoins", earnedCoins)("earnedTip", earnedTip)(
        "servedCustomers", servedCustomers)("totalCustomers", totalCustomers)(
        "CurrentLevel", CurrentLevel)("levelcompleteParts", levelcompleteParts)(
        "allLevelsDoneObj", allLevelsDoneObj)("totalLevels", totalLevels)(
        "nextLevelScene", nextLevelScene)("replayScene", replayScene)("menuScene", menuScene)(
        "doubleCallStop", doubleCallStop)("relaxedBadge", relaxedBadge);
}

void LevelComplete::OnDestroy() {
    eng::engine().clock().timeScale = 1;
}

// Without a live HUD the fields keep the values they already have.
void LevelComplete::figuresFromHud() {
    TableUIManager* hud = tableUIManager.alive();
    if (!hud) return;
    targetCoins = hud->GetTarget();
    earnedCoins = hud->GetEarnedCoins();
    CurrentLevel = hud->GetCurrentLevel();
    earnedTip = hud->GetEarnedTip();
    servedCustomers = hud->GetCustomerServed();
    totalCustomers = hud->TotalCustomersGet();
}

void LevelComplete::WinLevel() {
    // A second call would bank the same coins again.
    if (doubleCallStop) return;
    doubleCallStop = true;
    figuresFromHud();
    // Rating and unlocking need a known restaurant; in any other scene the coins are still banked.
    // The star fill is set here before the panel is switched on, because ResultStars reads it
    // once, in its Start.
    if (const catalogue::Restaurant* here =
            catalogue::restaurantOfKitchen(eng::world().activeSceneName()))
        levelcompleteFor(*here);
    // The sum saturates, so a very full wallet cannot overflow.
    Preferences::set_totalCoins(eng::addSaturated(Preferences::totalCoins(), earnedCoins));

    eng::GameObject* pass = LevelPassObj.get();
    setChildText(pass, 0, std::to_string(earnedTip));
    // The earned total includes the tips: 50 earned with 10 in tips shows 10, 40 and 50.
    setChildText(pass, 1, std::to_string(earnedCoins - earnedTip));
    setChildText(pass, 2, std::to_string(earnedCoins));
    setChildText(pass, 3, "Level " + std::to_string(CurrentLevel) + " Completed");
    setChildText(pass, 4, std::to_string(servedCustomers) + "/" + std::to_string(totalCustomers));

    if (eng::GameObject* panel = levelComplete.alive()) {
        panel->setActive(true);
        eng::tweens()
            .scale(panel, {1, 1, 1}, kPanelGrowSeconds)
            .setEase(comfort::pop(eng::Ease::OutBounce));
    }
    if (Economy_Handler* e = Economy_Handler::instance.alive()) e->disableColliders();
    Preferences::set_Ads_Play(eng::addSaturated(Preferences::Ads_Play(), 1));
    if (eng::GameObject* parts = levelcompleteParts.alive()) parts->setActive(true);
    // Shown for a win on the last level, and switched off explicitly for the others.
    if (eng::GameObject* done = allLevelsDoneObj.alive())
        done->setActive(CurrentLevel == totalLevels);
    if (eng::GameObject* badge = relaxedBadge.alive()) {
        TableUIManager* hud = tableUIManager.alive();
        badge->setActive(hud && hud->playedRelaxed());
    }
}

// Later lines overwrite earlier ones, so the highest step reached wins: 25 coins over the target
// gives fill 0.65 and two stars, one coin short gives none. The fills match the default thresholds
// in ResultStars.
LevelComplete::Stars LevelComplete::starsFor(int d, bool firstRestaurant, int level) {
    Stars s{0, 0};
    if (d >= 0) s = {0.3f, 1};
    if (d >= 20) s = {0.65f, 2};
    if (d >= 40) s = {1, 3};
    if (firstRestaurant && level <= 3) s = {1, 3};
    return s;
}

void LevelComplete::levelcompleteFor(const catalogue::Restaurant& here) {
    Stars stars = starsFor(earnedCoins - targetCoins, here.index == 0, CurrentLevel);
    eng::GameObject* pass = LevelPassObj.get();
    eng::GameObject* bar = pass ? pass->child(5) : nullptr;
    eng::GameObject* fill = bar ? bar->child(0) : nullptr;
    if (eng::Image* img = fill ? fill->get<eng::Image>() : nullptr) img->fillAmount = stars.fill;

    // Read before setRating, since the relaxed mark below still has to tell whether this win
    // raised the stars. A weaker replay leaves the stored rating as it is.
    const int stored = catalogue::rating(here, CurrentLevel);
    if (stored < stars.rating) catalogue::setRating(here, CurrentLevel, stars.rating);
    // The level select's badge says the stars it shows came from a relaxed win: a relaxed win
    // that raises them sets it, any win with the clock running clears it.
    TableUIManager* hud = tableUIManager.alive();
    const bool relaxed = hud && hud->playedRelaxed();
    if (!relaxed || stored < stars.rating)
        Preferences::set_relaxedStars(here.tableNumber, CurrentLevel, relaxed);

    int unlocked = catalogue::highestUnlocked(here);
    // Only a win at the front of progress opens a level: with 5 unlocked, winning 5 opens 6 and
    // winning 3 opens nothing. At totalLevels there is nothing further to open.
    if (CurrentLevel >= unlocked && unlocked < totalLevels) {
        catalogue::setHighestUnlocked(here, unlocked + 1);
        // Next and replay go straight back to the kitchen, past the level select that would
        // otherwise open the stations of the new level: open them now.
        LevelUnlocks::Run(here.tableNumber);
    }
}

// A loss banks nothing and stores no rating; the coins appear only as text beside the target.
void LevelComplete::LoseLevel() {
    figuresFromHud();
    eng::GameObject* fail = levelFailObj.get();
    setChildText(fail, 0, "Level " + std::to_string(CurrentLevel) + " Failed");
    setChildText(fail, 1, std::to_string(targetCoins));
    setChildText(fail, 2, std::to_string(earnedCoins));
    setChildText(fail, 3, std::to_string(servedCustomers) + "/" + std::to_string(totalCustomers));
    if (eng::GameObject* panel = levelFail.alive()) panel->setActive(true);
    // Time stays stopped until leave or OnDestroy sets it back to 1.
    eng::engine().clock().timeScale = 0;
    if (Economy_Handler* e = Economy_Handler::instance.alive()) e->disableColliders();
    Preferences::set_Ads_Play(eng::addSaturated(Preferences::Ads_Play(), 1));
}

// Replay, menu and home add one to Ads_Play on top of the one counted when the result appeared;
// Next_Level does not.
void LevelComplete::leave(int sceneNumber, bool countsForAds) {
    if (countsForAds) Preferences::set_Ads_Play(eng::addSaturated(Preferences::Ads_Play(), 1));
    eng::engine().clock().timeScale = 1;
    BriskoAds::Hide_Banner();
    SceneTravel::loadThroughLoadingScreen(sceneNumber);
}

void LevelComplete::Next_Level() {
    // "Next" plays the level after this one; after the last level it goes to the level select.
    if (CurrentLevel < totalLevels) {
        // Set before the scene loads, because the next kitchen's HUD reads the number in its
        // Start.
        UpdateUIManager::CurrentLevelNumber = CurrentLevel + 1;
        leave(nextLevelScene, false);
    } else {
        leave(menuScene, false);
    }
}

void LevelComplete::ReplayLevel() {
    UpdateUIManager::CurrentLevelNumber = CurrentLevel;
    leave(replayScene, true);
}
void LevelComplete::Menu() {
    leave(menuScene, true);
}
void LevelComplete::Home() {
    leave(kWorldMapScene, true);
}

// TableUIManager::levelOver asks this, and through it PauseGame refuses to open over a result.
bool LevelComplete::shown() const {
    eng::GameObject* won = levelComplete.get();
    eng::GameObject* lost = levelFail.get();
    return (won && won->activeSelf()) || (lost && lost->activeSelf());
}

void LevelComplete::rate_us() {
    eng::engine().device().open(eng::KnownAddress::StorePage);
}
