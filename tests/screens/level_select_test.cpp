// The level selects as a player meets them: what opens at each highest unlocked level, how the
// level buttons look, where the row stands, and where the level and home buttons lead.
#include <gtest/gtest.h>

#include "ScreenTestKit.h"
#include "ads/AdsManager.h"
#include "ads/BriskoAds.h"
#include "app/shared/SimulatedAds.h"
#include "catalogue/Product_Handler.h"
#include "catalogue/SceneTravel.h"
#include "engine/Widgets.h"
#include "screens/LoadingScene.h"
#include "screens/T1LevelManager.h"
#include "screens/T2LevelManager.h"

namespace {

using screentest::Progress;
using screentest::Screens;

// highestKey is a complete store key, while ratingKey is a prefix that gets the level number
// appended, as in Level_Rating3.
struct Restaurant {
    const char* scene;
    const char* highestKey;
    const char* ratingKey;
};
const Restaurant kFirst{game::kLevelScene, "Level_Locking", "Level_Rating"};
const Restaurant kSecond{game::kT2LevelScene, "t2Level_Locking", "t2Level_Rating"};

// Levels count from 1 and children from 0, hence the subtraction; level 0 or less would wrap to a
// huge index. Looking for the shared LevelSelectManager type lets one helper serve both
// restaurants.
eng::GameObject* levelButton(Screens& s, int level) {
    return s.world().findFirst<LevelSelectManager>(true)->LevelBtsParent.get()->child(
        static_cast<size_t>(level - 1));
}
bool pressable(eng::GameObject* b) {
    return b->get<eng::Button>()->interactable;
}
// These helpers rely on the order of a button's children: 0 is the number text, 1 the star group
// with the fill image first and the relaxed badge second, and 2 the lock.
bool lockShown(eng::GameObject* b) {
    return b->child(2)->activeSelf();
}
float starFill(eng::GameObject* b) {
    return b->child(1)->child(0)->get<eng::Image>()->fillAmount;
}
// Whether the button shows that picture, or while its art is missing, the block tinted for it.
bool shows(Screens& s, eng::GameObject* b, const std::string& picture) {
    const eng::Image* im = b->get<eng::Image>();
    if (s.engine().resources().pictureExists(picture)) return im->sprite == picture;
    return im->sprite.empty() &&
           im->color == s.world().findFirst<LevelSelectManager>(true)->standInTint(picture);
}

// A key's expected value is 1 once it is open and 0 while it is still closed.
struct UnlockCase {
    const Restaurant* where;
    int highest;
    const char* key;
    int expected;
};

// Each key opens one level after its number, except the cake, which opens at its number.
const UnlockCase kUnlocks[] = {
    {&kFirst, 1, "bBraedLock", 1},      {&kFirst, 1, "coffeeMachineLock", 1},
    {&kFirst, 3, "hBraedLock", 0},      {&kFirst, 4, "hBraedLock", 1},
    {&kFirst, 3, "steamerLock", 0},     {&kFirst, 4, "steamerLock", 1},
    {&kFirst, 19, "cakeLock", 0},       {&kFirst, 20, "cakeLock", 1},
    {&kFirst, 20, "friesLock", 0},      {&kFirst, 22, "friesStoveLock", 1},
    {&kFirst, 1, "T2JuiceLock", 0},     {&kSecond, 1, "T2JuiceLock", 1},
    {&kSecond, 3, "t2BBQStoveLock", 0}, {&kSecond, 4, "t2BBQStoveLock", 1},
    {&kSecond, 18, "t2FishLock", 0},    {&kSecond, 19, "t2FishPlateLock", 1},
    {&kSecond, 40, "bBraedLock", 0},
};

// Pairs on either side of a threshold pin it down: hBraedLock is still 0 at highest level 3 and 1
// at level 4. The two restaurants open separate keys, so bBraedLock stays 0 even with the second
// restaurant at level 40.
TEST(LevelSelectUnlocks, KeysAreSetBeforeTheSceneRunsItsFirstFrame) {
    for (const UnlockCase& c : kUnlocks) {
        SCOPED_TRACE(std::string(c.where->scene) + " at " + std::to_string(c.highest) + ": " +
                     c.key);
        Screens s;
        s.open(c.where->scene, {{c.where->highestKey, c.highest}});
        EXPECT_EQ(s.pref(c.key), c.expected);
    }
}

// The cake opens at level 20, so a stored 1 at level 2 is ahead of progress. Opening the screen
// may set keys but must not write a 0 over one already open.
TEST(LevelSelectUnlocks, NeverClosesAKeyAgain) {
    Screens s;
    s.open(game::kLevelScene, {{"Level_Locking", 2}, {"cakeLock", 1}});
    EXPECT_EQ(s.pref("cakeLock"), 1);
}

// The button turns pressable between levels 3 and 4, the same step at which hBraedLock opens.
TEST(LevelSelectUnlocks, UpgradeButtonOpensWithTheHotDogLevels) {
    for (int highest : {3, 4}) {
        Screens s;
        s.enter(game::kLevelScene, {{"Level_Locking", highest}});
        EXPECT_EQ(pressable(s.find("UpgradesButton")), highest > 3) << highest;
    }
}

// ratings may be shorter than highest, in which case the remaining levels have no stored rating
// and expect an empty fill. fills needs one entry for each open level, because the test indexes it
// by level.
struct ButtonCase {
    const Restaurant* where;
    int highest;
    std::vector<int> ratings;  // of levels 1, 2, ...
    std::vector<float> fills;  // expected of levels 1, 2, ... up to highest
};

const ButtonCase kButtons[] = {
    {&kFirst, 1, {}, {0}},
    {&kFirst, 5, {0, 1, 2, 3}, {0, 0.3f, 0.65f, 1.0f, 0}},
    {&kSecond, 5, {3, 2, 1, 0}, {1.0f, 0.65f, 0.3f, 0, 0}},
    // A stored rating out of range shows no stars rather than a wrong count.
    {&kFirst, 2, {7, -1}, {0, 0}},
};

// Ratings 1, 2 and 3 fill the stars to 0.3, 0.65 and 1.0. In the second case levels 1 to 4 are
// rated 0 to 3, level 5 has no rating and shows an empty fill, and levels 6 to 40 must be locked.
TEST(LevelSelectButtons, OpenLevelsShowStarsAndTheHighestIsMarked) {
    for (const ButtonCase& c : kButtons) {
        SCOPED_TRACE(std::string(c.where->scene) + " highest " + std::to_string(c.highest));
        Progress progress{{c.where->highestKey, c.highest}};
        for (size_t i = 0; i < c.ratings.size(); ++i)
            progress[c.where->ratingKey + std::to_string(i + 1)] = c.ratings[i];
        Screens s;
        s.enter(c.where->scene, progress);
        for (int level = 1; level <= 40; ++level) {
            SCOPED_TRACE(level);
            eng::GameObject* b = levelButton(s, level);
            EXPECT_EQ(b->child(0)->get<eng::Text>()->text, std::to_string(level));
            // The star group stays active on locked buttons as well, so what tells them apart is
            // the lock, the picture and whether they can be pressed.
            EXPECT_TRUE(b->child(1)->activeSelf());
            bool open = level <= c.highest;
            EXPECT_EQ(pressable(b), open);
            EXPECT_EQ(lockShown(b), !open);
            // Locked levels have no entry in fills, so reading it without this check would run
            // past its end.
            if (open) {
                EXPECT_FLOAT_EQ(starFill(b), c.fills[static_cast<size_t>(level - 1)]);
            }
            // The highest open level gets its own picture, which is why it is tested before the
            // plain open one.
            const char* look = level == c.highest ? "level_button_current"
                               : open             ? "level_button"
                                                  : "level_button_locked";
            EXPECT_TRUE(shows(s, b, look)) << look;
        }
    }
}

// Asks for visibility in the hierarchy, so a badge that is switched on inside a hidden star group
// counts as not shown.
bool relaxedBadgeShown(eng::GameObject* b) {
    return b->child(1)->child(1)->activeInHierarchy();
}

// The small leaf beside a level's stars: only where stars are shown and were won relaxed.
TEST(LevelSelectButtons, StarsWonRelaxedCarryTheBadge) {
    // relaxed must be at least as long as ratings, since one index walks both. In the first case
    // level 1 has stars and a relaxed 1 and gets the badge, level 2 stored 0, level 3 has no
    // relaxed key and level 4 has no stars. In the second, level 1 was relaxed but won no stars,
    // so it gets none either.
    struct Case {
        const Restaurant* where;
        const char* relaxedKey;
        int highest;
        std::vector<int> ratings, relaxed;  // of levels 1, 2, ...; relaxed -1: key absent
        std::vector<bool> badges;
    } cases[] = {
        {&kFirst, "Level_Relaxed", 4, {3, 2, 1}, {1, 0, -1}, {true, false, false, false}},
        {&kSecond, "t2Level_Relaxed", 3, {0, 2, 3}, {1, 1, 0}, {false, true, false}},
        // A level past the highest one open shows no stars, nor their badge.
        {&kFirst, "Level_Relaxed", 1, {3, 3}, {1, 1}, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.where->scene) + " highest " + std::to_string(c.highest));
        Progress progress{{c.where->highestKey, c.highest}};
        for (size_t i = 0; i < c.ratings.size(); ++i) {
            progress[c.where->ratingKey + std::to_string(i + 1)] = c.ratings[i];
            // A marker of -1 leaves the key out of the store altogether, so a missing key is
            // tested apart from a stored 0.
            if (c.relaxed[i] >= 0) progress[c.relaxedKey + std::to_string(i + 1)] = c.relaxed[i];
        }
        Screens s;
        s.enter(c.where->scene, progress);
        for (size_t i = 0; i < c.badges.size(); ++i)
            EXPECT_EQ(relaxedBadgeShown(levelButton(s, static_cast<int>(i + 1))), c.badges[i])
                << "level " << i + 1;
    }
}

// With nothing stored, level 2 is the first locked one. Starting a level adds one to Ads_Play1, so
// a count still at 0 shows that the tap did not get as far as the start, besides the scene staying
// put.
TEST(LevelSelectButtons, ALockedLevelCannotBeStarted) {
    Screens s;
    s.enter(game::kLevelScene);
    s.tap(levelButton(s, 2));
    s.seconds(0.1f);
    EXPECT_EQ(s.world().activeSceneName(), game::kLevelScene);
    EXPECT_EQ(s.pref("Ads_Play1"), 0);
}

// No progress is stored here, so a missing level key must be treated as level 1 in both
// restaurants: first scroll position, first button marked, second one closed.
TEST(LevelSelectScroll, ANewPlayerSeesTheStartOfTheRow) {
    for (const Restaurant* where : {&kFirst, &kSecond}) {
        SCOPED_TRACE(where->scene);
        Screens s;
        s.enter(where->scene);
        auto* m = s.world().findFirst<LevelSelectManager>(true);
        EXPECT_FLOAT_EQ(m->T1ScrollingObj.get()->localPosition.x, m->T1ScrollPoses.front());
        EXPECT_TRUE(shows(s, levelButton(s, 1), "level_button_current"));
        EXPECT_FALSE(pressable(levelButton(s, 2)));
    }
}

// The row stands so that the highest unlocked level's button is on screen.
TEST(LevelSelectScroll, HighestUnlockedLevelIsInView) {
    for (const Restaurant* where : {&kFirst, &kSecond}) {
        for (int highest = 1; highest <= 40; ++highest) {
            SCOPED_TRACE(std::string(where->scene) + " " + std::to_string(highest));
            Screens s;
            s.enter(where->scene, {{where->highestKey, highest}});
            auto* m = s.world().findFirst<LevelSelectManager>(true);
            // There is one scroll position per level, and the test stops here if the count
            // differs, because the next lines index the list by level.
            ASSERT_EQ(m->T1ScrollPoses.size(), 40u);
            EXPECT_FLOAT_EQ(m->T1ScrollingObj.get()->localPosition.x,
                            m->T1ScrollPoses[static_cast<size_t>(highest - 1)]);
            // The position is that of the button's middle, which must lie strictly between -6.75
            // and 6.75, leaving a margin of 0.75 inside either edge.
            float x = levelButton(s, highest)->position().x;
            EXPECT_GT(x, -7.5f + 0.75f);
            EXPECT_LT(x, 7.5f - 0.75f);
        }
    }
}

// A stored level past the last button (or below the first) must neither crash nor lock the
// player out: every reachable button opens and the row stays on its list.
TEST(LevelSelectScroll, StoredLevelOutsideTheRowIsHeldToIt) {
    struct Case {
        int stored;
        int open;
        size_t pose;
    } cases[] = {{45, 40, 39}, {0, 1, 0}, {-3, 1, 0}};
    // A stored 45 is treated as 40, giving the last button and position index 39; 0 and -3 are
    // both treated as 1, giving the first button and index 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Screens s;
        s.enter(game::kLevelScene, {{"Level_Locking", c.stored}});
        auto* m = s.world().findFirst<LevelSelectManager>(true);
        EXPECT_FLOAT_EQ(m->T1ScrollingObj.get()->localPosition.x, m->T1ScrollPoses[c.pose]);
        EXPECT_TRUE(pressable(levelButton(s, c.open)));
        EXPECT_TRUE(shows(s, levelButton(s, c.open), "level_button_current"));
        // Button 40 is the last of the row, so it has no following button to check.
        if (c.open < 40) {
            EXPECT_FALSE(pressable(levelButton(s, c.open + 1)));
        }
    }
}

// The banner is put up before the level select opens, and then checked 0.4 and 0.6 seconds after
// entering, which places the hiding between the two. A banner hidden too early fails the first
// check, one left up fails the second.
TEST(LevelSelectScreen, BannerIsHiddenHalfASecondAfterOpening) {
    Screens s;
    auto& ads = static_cast<eng::SimulatedAds&>(s.engine().ads());
    s.world().create("AdsManager")->add<AdsManager>();
    BriskoAds::ShowBanner(BriskoAds::TopSmart);
    s.seconds(1);
    ASSERT_EQ(ads.visibleBanners(), 1);
    s.enter(game::kT2LevelScene);
    s.seconds(0.4f);
    EXPECT_EQ(ads.visibleBanners(), 1);
    s.seconds(0.2f);
    EXPECT_EQ(ads.visibleBanners(), 0);
}

// kitchenNumber is the value LoadingScene::SceneNumber must hold after the tap, 2 for the first
// restaurant's kitchen and 6 for the second's.
struct LevelTap {
    const Restaurant* where;
    int highest;
    int level;
    int kitchenNumber;
};

// Tapping a level leads to the loading scene, not straight to the kitchen: the level travels in
// CurrentLevelNumber and the destination in SceneNumber. The product list must be filled by then,
// and Ads_Play1 goes from 1 to 2.
TEST(LevelSelectScreen, LevelButtonHandsTheLevelToTheKitchen) {
    for (const LevelTap c : {LevelTap{&kFirst, 1, 1, 2}, LevelTap{&kSecond, 3, 3, 6}}) {
        SCOPED_TRACE(c.where->scene);
        // This static outlives a Screens, so it is cleared to keep a value from an earlier case or
        // test from passing for the tap's own.
        UpdateUIManager::CurrentLevelNumber = 0;
        Screens s;
        s.enter(c.where->scene, {{c.where->highestKey, c.highest}, {"Ads_Play1", 1}});
        s.tap(levelButton(s, c.level));
        s.seconds(0.1f);
        EXPECT_EQ(UpdateUIManager::CurrentLevelNumber, c.level);
        EXPECT_EQ(s.pref("Ads_Play1"), 2);
        EXPECT_FALSE(Product_Handler::instance.get()->ItemsSps.empty());
        EXPECT_EQ(s.world().activeSceneName(), game::kLoadingScene);
        EXPECT_EQ(LoadingScene::SceneNumber, c.kitchenNumber);
    }
}

// Going home adds to Ads_Play, a different counter from the Ads_Play1 that level starts use, and
// names scene number 4 as the destination.
TEST(LevelSelectScreen, HomeButtonGoesBackToTheWorldMap) {
    Screens s;
    s.enter(game::kLevelScene, {{"Ads_Play", 2}});
    s.tap("HomeButton");
    s.seconds(0.1f);
    EXPECT_EQ(s.pref("Ads_Play"), 3);
    EXPECT_EQ(s.world().activeSceneName(), game::kLoadingScene);
    EXPECT_EQ(LoadingScene::SceneNumber, 4);
}

// The total is 3 + 2 + 3 = 8 out of 40 levels times 3 stars, 120. The stored 9 is cut to 3 here,
// although a level button shows no stars for a rating out of range, and level 7 counts although it
// lies beyond the highest open level in both cases.
TEST(LevelSelectScreen, PlayNextStartsTheHighestUnlockedLevelAndTheStarsAddUp) {
    for (const LevelTap c : {LevelTap{&kFirst, 6, 6, 2}, LevelTap{&kSecond, 2, 2, 6}}) {
        SCOPED_TRACE(c.where->scene);
        const std::string rating = c.where == &kFirst ? "Level_Rating" : "t2Level_Rating";
        Screens s;
        s.enter(c.where->scene, {{c.where->highestKey, c.highest},
                                 {rating + "1", 3},
                                 {rating + "2", 2},
                                 {rating + "7", 9}});  // out of range: counts as at most 3
        eng::GameObject* stars = s.find("StarTotal");
        ASSERT_NE(stars, nullptr);
        EXPECT_EQ(stars->childNamed("Stars")->get<eng::Text>()->text, "8 / 120");
        eng::GameObject* play = s.find("PlayNextButton");
        EXPECT_EQ(play->childNamed("Label")->get<eng::Text>()->text,
                  "Play level " + std::to_string(c.level));
        // The button must do what its label promises: the level named there is the one handed
        // over, with the same scene number as a tap on a level button of that restaurant.
        s.tap(play);
        EXPECT_EQ(UpdateUIManager::CurrentLevelNumber, c.level);
        EXPECT_EQ(LoadingScene::SceneNumber, c.kitchenNumber);
    }
}

}  // namespace
