/*
 * Draws the world map's two restaurant doors and sells the second one. Start paints the second
 * restaurant's button and its lock panel from the saved experience level and lock flag. A press on
 * that button while it is closed opens the offer panel instead of travelling; the panel's buy
 * button either lists what is missing or takes the price, saves the flag and repaints. The flag in
 * Preferences is the shared state: zero or less means closed, above zero open. Trips to a level
 * select hide the banner and raise a saved counter before the loading screen starts.
 */
#include "screens/WorldMapScript.h"

#include "ads/BriskoAds.h"
#include "catalogue/Restaurants.h"
#include "catalogue/SceneNames.h"
#include "catalogue/SceneTravel.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Saturating.h"
#include "progress/Preferences.h"
#include "screens/UpdateUIManager.h"

namespace {

// The world map's two doors.
int levelSelectNumber(int tableNumber) {
    return catalogue::restaurantByTable(tableNumber)->levelSelectSceneNumber;
}

// The picture of an object drawn either as a world sprite or as a UI image.
void showPicture(eng::GameObject* obj, const std::vector<std::string>& pictures, size_t which) {
    // A missing object or a picture list too short for the index leaves the present picture as it
    // is, so callers need not check either.
    if (!obj || which >= pictures.size()) return;
    if (auto* image = obj->get<eng::Image>()) image->sprite = pictures[which];
    if (auto* sprite = obj->get<eng::SpriteRenderer>()) sprite->sprite = pictures[which];
}

// Null passes straight through, which lets calls be nested, as in childOf(childOf(panel, 0), 0),
// without a check at each step.
eng::GameObject* childOf(eng::GameObject* obj, size_t index) {
    return obj ? obj->child(index) : nullptr;
}

}  // namespace

void WorldMapScript::fields(eng::FieldIO& io) {
    io("updateUIManager", updateUIManager)("t2LockPannel", t2LockPannel)("t2BtSps", t2BtSps)(
        "t2BtLockSps", t2BtLockSps)("t2BtLockPSps", t2BtLockPSps)(
        "t2BtLockTagsSps", t2BtLockTagsSps)("tableBts", tableBts)("unlockBt", unlockBt)(
        "unlockBtSps", unlockBtSps)("missingText", missingText);
}

void WorldMapScript::Start() {
    worldMapLocks();
}

void WorldMapScript::worldMapLocks() {
    eng::GameObject* button = tableBts.empty() ? nullptr : tableBts[0].alive();
    eng::GameObject* panelBox = childOf(t2LockPannel.alive(), 0);
    // Serves as the index into the picture pairs: level 4 gives 0, level 5 gives 1.
    const size_t reached = Preferences::totalXP() >= kRequiredXpLevel ? 1 : 0;
    showPicture(childOf(button, 0), t2BtLockSps, reached);
    showPicture(childOf(panelBox, 1), t2BtLockPSps, reached);
    if (eng::GameObject* notice = childOf(panelBox, 0)) notice->setActive(reached == 0);

    if (Preferences::t2lock() <= 0) {
        showPicture(button, t2BtSps, 0);
        showPicture(childOf(button, 1), t2BtLockTagsSps, 0);
    } else {
        showSecondRestaurantOpen();
        if (eng::GameObject* badge = childOf(button, 0)) badge->setActive(false);
    }
}

std::string WorldMapScript::missingForSecond() {
    std::vector<std::string> missing;
    if (Preferences::totalXP() < kRequiredXpLevel)
        missing.push_back("level " + std::to_string(kRequiredXpLevel));
    // Only a positive difference counts as missing: 3800 coins leave 1200 to find, 4999 give "1
    // coin", and 5000 or more add nothing.
    if (int coins = kPriceCoins - Preferences::totalCoins(); coins > 0)
        missing.push_back(std::to_string(coins) + (coins == 1 ? " coin" : " coins"));
    if (int gems = kPriceGems - Preferences::totalGems(); gems > 0)
        missing.push_back(std::to_string(gems) + (gems == 1 ? " gem" : " gems"));
    std::string out;
    for (const std::string& m : missing) out += (out.empty() ? "" : ", ") + m;
    return out;
}

// The offer as it opens: the buy button greyed while something is missing, the level notice
// in its place.
void WorldMapScript::showUnlockOffer() {
    eng::GameObject* panel = t2LockPannel.alive();
    if (!panel) return;
    panel->setActive(true);
    showPicture(unlockBt.alive(), unlockBtSps, missingForSecond().empty() ? 1 : 0);
    // Hides the list left by an earlier refused press, since it shares its place with the level
    // notice.
    if (eng::Text* t = missingText.alive()) t->gameObject()->setActive(false);
    if (eng::GameObject* notice = childOf(childOf(panel, 0), 0))
        notice->setActive(Preferences::totalXP() < kRequiredXpLevel);
}

void WorldMapScript::showSecondRestaurantOpen() {
    eng::GameObject* button = tableBts.empty() ? nullptr : tableBts[0].alive();
    showPicture(button, t2BtSps, 1);
    showPicture(childOf(button, 1), t2BtLockTagsSps, 1);
}

// Works out the shortfall afresh at the press, so the greyed picture is only a hint and this check
// is what guards the purchase.
void WorldMapScript::t2UnlockClick() {
    if (const std::string missing = missingForSecond(); !missing.empty()) {
        if (eng::Text* t = missingText.alive()) {
            t->text = "Still missing:\n" + missing;
            t->gameObject()->setActive(true);
        }
        if (eng::GameObject* notice = childOf(childOf(t2LockPannel.alive(), 0), 0))
            notice->setActive(false);
        return;
    }
    Preferences::set_t2lock(1);
    if (eng::GameObject* panel = t2LockPannel.alive()) panel->setActive(false);
    showSecondRestaurantOpen();
    // The padlock badge has nothing left to say once the restaurant is open.
    if (eng::GameObject* button = tableBts.empty() ? nullptr : tableBts[0].alive())
        if (eng::GameObject* badge = childOf(button, 0)) badge->setActive(false);
    // The check at the top guarantees both balances cover the price, so neither goes below zero;
    // exactly 5000 coins leave 0. Both must be saved before the display is refreshed below.
    Preferences::set_totalCoins(Preferences::totalCoins() - kPriceCoins);
    Preferences::set_totalGems(Preferences::totalGems() - kPriceGems);
    if (UpdateUIManager* display = updateUIManager.alive()) {
        display->MainCoinsShow();
        display->MainGemsShow();
    }
    if (auto* fanfare = gameObject()->get<eng::AudioSource>()) fanfare->play();
}

void WorldMapScript::closeT2Lock() {
    if (eng::GameObject* panel = t2LockPannel.alive()) panel->setActive(false);
}

void WorldMapScript::PlayClickTable1() {
    BriskoAds::Hide_Banner();
    Preferences::set_Ads_Play1(eng::addSaturated(Preferences::Ads_Play1(), 1));
    SceneTravel::loadThroughLoadingScreen(levelSelectNumber(1));
}

void WorldMapScript::PlayClickTable2() {
    // Returns before the banner and the counter are touched, so opening the offer does not count
    // as a trip.
    if (Preferences::t2lock() <= 0) {
        showUnlockOffer();
        return;
    }
    BriskoAds::Hide_Banner();
    Preferences::set_Ads_Play1(eng::addSaturated(Preferences::Ads_Play1(), 1));
    SceneTravel::loadThroughLoadingScreen(levelSelectNumber(2));
}

void WorldMapScript::WorldHomeClick() {
    BriskoAds::Hide_Banner();
    eng::world().loadScene(game::kMainScene);
}

void WorldMapScript::FeedBackOn() {
    BriskoAds::Hide_Banner();
}
void WorldMapScript::FeedBackOff() {
    BriskoAds::Hide_Banner();
}
