// The HUD says what it shows: the level being played, a coin bar whose marks are the stars'
// thresholds, and on the pause panel the level's coins apart from the wallet.
#include <gtest/gtest.h>

#include "LevelTestKit.h"
#include "level/HudGuide.h"

namespace leveltest {
namespace {

std::string textAt(LevelRun& run, const std::string& path) {
    eng::GameObject* o = run.world().findPath(path);
    auto* t = o ? o->get<eng::Text>() : nullptr;
    return t ? t->text : "<none>";
}

std::string starLook(LevelRun& run, int i) {
    eng::GameObject* o = run.world().findPath("HUD/CoinBar/Star" + std::to_string(i));
    return o ? o->get<eng::Image>()->sprite : "<none>";
}

TEST(HudGuide, NamesTheLevelAndWhatThePillsCount) {
    for (const char* scene : {"FoodTruck", "Table2New"}) {
        LevelRun run(scene, 5);
        run.step(0.2);
        EXPECT_EQ(textAt(run, "HUD/LevelCaption/Text"), "Level 5") << scene;
        EXPECT_EQ(textAt(run, "HUD/CustomersCaption/Text"), "Guests to come") << scene;
        EXPECT_EQ(textAt(run, "HUD/XpCaption/Text"), "Your level") << scene;
    }
}

// A phone held sideways shows the view about 390 CSS pixels high, where the desktop's captions
// would be 11 px letters: there they are laid out larger, and a larger window brings the
// desktop's layout back. Font pixels are cap height over the font's 0.7 cap per pixel.
TEST(HudGuide, CaptionsAreReadableOnAPhoneAndTheDesktopKeepsItsLayout) {
    struct Size {
        float w, h;
        bool phone;
    } sizes[] = {{1200, 800, false},
                 {585, 390, true},
                 {540, 360, true},
                 {750, 500, false},
                 {1200, 800, false}};
    for (const char* scene : {"FoodTruck", "Table2New"}) {
        LevelRun run(scene, 1);
        for (const Size& size : sizes) {
            run.engine().camera().setScreenSize(size.w, size.h);
            run.step(0.1);
            const float pxPerUnit = size.h / eng::kViewHeight;
            for (const char* name : {"LevelCaption", "CustomersCaption", "XpCaption"}) {
                const std::string at = std::string(scene) + " " + name + " at " +
                                       std::to_string(int(size.w)) + "x" +
                                       std::to_string(int(size.h));
                eng::GameObject* strip = run.world().findPath(std::string("HUD/") + name);
                ASSERT_NE(strip, nullptr) << at;
                const auto* text = strip->findPath("Text")->get<eng::Text>();
                const auto* back = strip->get<eng::Image>();
                if (size.phone) {
                    EXPECT_GE(text->fontSize * pxPerUnit / 0.7f, 14) << at;
                    // The lettering's box is the strip, which stays under its pill.
                    EXPECT_FLOAT_EQ(text->size.x, back->size.x) << at;
                    EXPECT_FLOAT_EQ(text->size.y, back->size.y) << at;
                    EXPECT_LE(strip->position().y + back->size.y / 2, 4.45f - 0.35f) << at;
                } else {
                    EXPECT_FLOAT_EQ(text->fontSize, 0.2f) << at;
                    EXPECT_FLOAT_EQ(back->size.x, 2.0f) << at;
                    EXPECT_FLOAT_EQ(back->size.y, 0.34f) << at;
                    EXPECT_FLOAT_EQ(strip->localPosition.y, 4.45f - 0.55f) << at;
                }
            }
        }
    }
}

TEST(HudGuide, StarsComeAtTheResultsThresholds) {
    // The first mark is the target itself. Up to level 3 of the first restaurant the three marks
    // coincide; in the other cases they lie 20 coins apart, as in 26, 46, 66.
    struct Case {
        bool first;
        int level;
        std::array<int, 3> coins;
    } cases[] = {{true, 2, {17, 17, 17}}, {true, 4, {26, 46, 66}}, {false, 2, {21, 41, 61}}};
    // starsFor takes the coins above the target, not the total. For target 26 the marks give 0, 20
    // and 40, rated 1, 2 and 3 stars; for level 2 of the first restaurant each mark gives 0, rated
    // 3.
    for (const auto& c : cases) {
        EXPECT_EQ(HudGuide::starCoins(c.coins[0], c.first, c.level), c.coins) << c.level;
        // The same thresholds the result panel rates by.
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(LevelComplete::starsFor(c.coins[s] - c.coins[0], c.first, c.level).rating,
                      c.first && c.level <= 3 ? 3 : s + 1);
    }
}

TEST(HudGuide, TheCoinBarFillsAndLightsEachStarAsItsCoinsAreEarned) {
    LevelRun run("FoodTruck", 5);
    run.step(3.2);
    const int target = run.target().targetCoins;
    // Level 5 is past the levels whose marks coincide, so the stars can light one after another.
    const auto marks = HudGuide::starCoins(target, true, 5);
    auto* fill = run.world().findPath("HUD/CoinBar/Fill")->get<eng::Image>();
    EXPECT_FLOAT_EQ(fill->fillAmount, 0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(starLook(run, i), "star_off");
    // The marks stand in order along the bar, the last at its end.
    float last = -100;
    for (int i = 1; i <= 3; ++i) {
        float x = run.world().findPath("HUD/CoinBar/Star" + std::to_string(i))->localPosition.x;
        EXPECT_GT(x, last);
        last = x;
    }

    // The rewards add up to exact marks: one below the first, then the first, then the third. With
    // marks 26, 46, 66 the totals would be 25, 26 and 66.
    run.table().GiveReward(marks[0] - 1, 0, false);
    run.frames(1);
    EXPECT_EQ(starLook(run, 1), "star_off") << "one coin short";
    run.table().GiveReward(1, 0, false);
    run.frames(1);
    EXPECT_EQ(starLook(run, 1), "star_on");
    EXPECT_EQ(starLook(run, 2), "star_off");
    run.table().GiveReward(marks[2] - marks[0], 0, false);
    run.frames(1);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(starLook(run, i), "star_on") << i;
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);
}

TEST(HudGuide, ThePausePanelTellsTheWalletFromTheLevelsCoins) {
    LevelOptions o = LevelRun::shipped("FoodTruck", 5);
    o.beforeLoad = [](eng::Engine&) { Preferences::set_totalCoins(140); };
    LevelRun run(std::move(o));
    run.step(3.2);
    // The tip counts as earned, so the level's coins are 12 + 3 = 15, while the wallet still reads
    // the 140 stored before the load.
    run.table().GiveReward(12, 3, true);
    run.tap("HUD/PauseButton");
    run.frames(2);
    EXPECT_EQ(textAt(run, "Panels/PausePanel/Bank/BankText"), "140");
    EXPECT_EQ(textAt(run, "Panels/PausePanel/BankLabel"), "Coins in your wallet");
    EXPECT_EQ(textAt(run, "Panels/PausePanel/LevelCoins"), "15");
    EXPECT_EQ(textAt(run, "Panels/PausePanel/LevelCoinsLabel"), "Earned this level:");
}

}  // namespace
}  // namespace leveltest
