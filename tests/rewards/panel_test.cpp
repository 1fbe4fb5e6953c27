// The achievements and missions panel of the level selects, through taps on the real scene:
// opening it on either tab, entries in progress, ready and claimed, the claim paying once, the
// order of a tab, and the goals recomputed from coins, XP and upgrades when a tab is pressed.
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Graphics.h"
#include "engine/Widgets.h"
#include "progress/Preferences.h"
#include "screens/UpdateUIManager.h"
#include "tests/rewards/RewardsTestKit.h"

namespace rewardstest {
namespace {

// Runs the achievements panel of a level select against prepared progress. A case puts numbers
// into the store, starts a PanelRun on them, opens the panel and reads back entries, balances and
// stored goals. Opening the panel or pressing a tab is what recomputes goals and refreshes
// entries, so a change to the store shows only after one of the two. Most layout checks use this
// fixed set of five entries, where "Recognized Chef" is third in its tab and alone pays 700 coins
// and 9 gems; the checks on bounds run without it.
const std::string kTwelve = entriesFile(R"(
  {"tab": "achievements", "name": "Tips Collector", "description": "Tips", "target": 5000, "coins": 10, "gems": 1},
  {"tab": "achievements", "name": "Rewarded Chef", "description": "Tips", "target": 1500, "coins": 10, "gems": 1},
  {"tab": "achievements", "name": "Recognized Chef", "description": "Reach level 12", "target": 12, "coins": 700, "gems": 9},
  {"tab": "achievements", "name": "Top Chef", "description": "Reach level 15", "target": 15, "coins": 10, "gems": 1},
  {"tab": "missions", "name": "Good Day!", "description": "Serve", "target": 1, "coins": 10, "gems": 1})");

// Pairs the fixed entries with the progress a case starts from. Both go into the options because
// they must be in place before PanelRun builds the scene, which already counts ready goals for the
// trophy.
Options twelve(Progress progress) {
    Options o;
    o.entries = kTwelve;
    o.progress = std::move(progress);
    return o;
}

// Runs the same steps in both level selects with a fresh PanelRun for each, so nothing left by the
// first scene can help the second. A shown tab of -1 means the panel is closed; 0 is achievements
// and 1 is missions.
TEST(AchievementsPanel, TheTrophyOfEitherLevelSelectOpensTheFirstTabAndTheTabsSwitch) {
    for (const char* scene : {"LevelScene", "T2LevelScene New"}) {
        SCOPED_TRACE(scene);
        Options o = twelve({});
        o.scene = scene;
        PanelRun run(std::move(o));
        AchievmentAndMissionManager& m = run.manager();
        EXPECT_EQ(m.shownTab(), -1);
        auto& audio = dynamic_cast<eng::RecordingAudio&>(run.engine().audio());
        // Sounds from building the scene are dropped here, so the count below covers only the tap
        // on the trophy.
        audio.clear();
        run.openPanel();
        EXPECT_EQ(m.shownTab(), 0);
        auto clicks = [&] {
            int n = 0;
            for (const auto& p : audio.played()) n += p.clip == "click";
            return n;
        };
        EXPECT_EQ(clicks(), 1) << "one click, not the button's and the scene's";
        // Reads the colour of a tab's caption, which has to stay the first child of the tab button
        // for this lookup to work.
        auto label = [&](int tab) {
            return m.achievmentsAndMissionsBts[static_cast<size_t>(tab)]
                ->child(0)
                ->get<eng::Text>()
                ->color;
        };
        const eng::Color shown{254 / 255.0f, 251 / 255.0f, 167 / 255.0f, 1};
        const eng::Color other{85 / 255.0f, 51 / 255.0f, 27 / 255.0f, 1};
        EXPECT_EQ(label(0), shown);
        EXPECT_EQ(label(1), other);

        audio.clear();
        run.openTab("Missions");
        EXPECT_EQ(clicks(), 1);
        EXPECT_EQ(m.shownTab(), 1);
        EXPECT_FALSE(m.achievmentsAndMissions[0]->activeSelf());
        EXPECT_EQ(label(0), other);
        EXPECT_EQ(label(1), shown);

        // The panel blocks the screen behind it: the home button is under its cover.
        EXPECT_TRUE(run.tap("LevelSelect/HomeButton"));
        run.frames(2);
        // A tap that got through to the home button would leave a load either still waiting or
        // already carried out, so the pending flag and the active scene are both checked.
        EXPECT_FALSE(run.world().sceneLoadPending());
        EXPECT_EQ(run.world().activeSceneName(), scene);

        run.closePanel();
        EXPECT_EQ(m.shownTab(), -1);
        EXPECT_FALSE(run.at("Achievements/AchievementsLayer")->activeSelf());
    }
}

// The panel and the rate prompt both answer the back key, and one press may reach only one of
// them. The first press closes the panel and must leave the prompt shut; the second finds no panel
// and opens the prompt.
TEST(AchievementsPanel, TheBackKeyClosesThePanelRatherThanOpeningTheRatePrompt) {
    PanelRun run(twelve({}));
    run.openPanel();
    ASSERT_EQ(run.manager().shownTab(), 0);
    run.engine().input().back();
    run.frames(2);
    EXPECT_EQ(run.manager().shownTab(), -1);
    EXPECT_FALSE(run.at("PopUps/PromptLayer")->activeSelf()) << "the rate-us prompt opened";
    run.engine().input().back();  // with the panel closed, the screen's prompt answers again
    run.frames(2);
    EXPECT_TRUE(run.at("PopUps/PromptLayer")->activeSelf());
}

// One stored count with what the entry should show for it. The fill is count over target, so 3 of
// 12 gives 0.25, and it stops at 1.
struct StatusCase {
    int stored;
    const char* status;
    float fill;
    bool ready;
};

// Stores the same number as goal and as XP, so a recompute from XP cannot change a count that is
// still below the bound.
TEST(AchievementsPanel, AnEntryShowsItsProgressInShortNumbersAndItsClaimOnceReached) {
    const StatusCase cases[] = {
        {0, "0/12", 0, false},
        {3, "3/12", 0.25f, false},
        {12, "12/12", 1, true},
        {14, "12/12", 1, true},  // past the target: shown at the target
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.stored);
        // The bound of "Recognized Chef" stops its recompute above 11, so the stored count
        // stays as written.
        PanelRun run(twelve({{"Recognized Chef", c.stored}, {"totalXP", c.stored}}));
        run.openPanel();
        Achievment* e = run.entry("Recognized Chef");
        EXPECT_EQ(run.status("Recognized Chef"), c.status);
        EXPECT_FLOAT_EQ(e->filler->fillAmount, c.fill);
        EXPECT_EQ(run.claimShown("Recognized Chef"), c.ready);
        EXPECT_EQ(e->isReadyToClaim, c.ready);
        EXPECT_EQ(e->gemsAndCoindReward[0]->text, "9");
        EXPECT_EQ(e->gemsAndCoindReward[1]->text, "700");
        EXPECT_EQ(e->nameOfAcievmentOrMission->text, "Recognized Chef");
        EXPECT_EQ(e->discription->text, "Reach level 12");
        // An entry in progress keeps its place from the file, index 2 here. At 12 or more it is
        // the one ready entry, since "Top Chef" needs 15, and it moves to index 0.
        EXPECT_EQ(run.place("Recognized Chef"), c.ready ? 0 : 2) << "ready entries lead their tab";
    }
}

// Goals waiting to be claimed show on the trophy from the screen's first frame; a claim bursts
// and chimes as a level-up's reward does, and the badge counts down and goes.
TEST(AchievementsPanel, TheTrophyCountsReadyGoalsAndAClaimCelebratesLikeALevelUp) {
    PanelRun none(twelve({}));
    EXPECT_FALSE(none.at("Achievements/TrophyButton/Badge")->activeSelf()) << "nothing ready";

    // Only XP is stored, not the goal itself. The badge can therefore be right before the panel
    // opens only if the scene recomputes goals from XP as it starts.
    PanelRun run(twelve({{"totalXP", 12}}));
    AchievmentAndMissionManager& m = run.manager();
    const int ready = m.readyToClaim();
    ASSERT_GE(ready, 1);
    eng::GameObject* badge = run.at("Achievements/TrophyButton/Badge");
    EXPECT_TRUE(badge->activeInHierarchy()) << "before the panel was ever opened";
    EXPECT_EQ(m.readyCount->text, std::to_string(ready));

    run.openPanel();
    auto& audio = dynamic_cast<eng::RecordingAudio&>(run.engine().audio());
    audio.clear();
    run.tap(run.entry("Recognized Chef")->claimButton.get());
    auto heard = [&](const char* clip) {
        int n = 0;
        for (const auto& p : audio.played()) n += p.clip == clip;
        return n;
    };
    EXPECT_EQ(heard("reward"), 1) << "the level-up's chime";
    UpdateUIManager* ui = run.world().findFirst<UpdateUIManager>();
    // The claimed entry pays both coins and gems, so both bursts must be active and have live
    // particles right after the tap, with no further wait.
    for (eng::GameObject* burst : {ui->CoinAnim.get(), ui->GemAnim.get()}) {
        ASSERT_TRUE(burst->activeSelf()) << burst->name;
        EXPECT_GT(burst->getInChildren<eng::ParticleBurst>().front()->liveParticles(), 0);
    }
    EXPECT_EQ(m.readyCount->text, std::to_string(ready - 1));
    // The badge goes only when the last ready goal is claimed; with others left it stays and shows
    // one fewer.
    EXPECT_EQ(badge->activeSelf(), ready > 1);
    run.seconds(UpdateUIManager::kBurstSeconds + 0.1);
    EXPECT_FALSE(ui->CoinAnim->activeSelf()) << "the burst is over";
}

// Follows one claim through payment, reopening the panel and reloading the scene. The balances
// start above zero to show that the reward is added: 100 + 700 = 800 coins and 4 + 9 = 13 gems.
TEST(AchievementsPanel, AReadyEntryIsClaimedOncePaysItsRewardAndMovesToTheBottomForGood) {
    PanelRun run(twelve({{"totalXP", 12}, {"totalCoins", 100}, {"totalGems", 4}}));
    run.openPanel();
    ASSERT_EQ(run.status("Recognized Chef"), "12/12");
    ASSERT_EQ(run.place("Recognized Chef"), 0);
    // Kept from before the claim, because the later tap needs this same button after it has been
    // hidden and its entry moved down.
    eng::GameObject* claim = run.entry("Recognized Chef")->claimButton.get();

    run.tap(claim);
    EXPECT_EQ(Preferences::totalCoins(), 800);
    EXPECT_EQ(Preferences::totalGems(), 13);
    // This key is what lets the claim outlast the scene; it holds the text "True", not a number.
    EXPECT_EQ(run.store().getString("Claimed_Recognized Chef"), "True");
    EXPECT_EQ(run.world().findFirst<UpdateUIManager>()->coinText->text, "800");
    EXPECT_EQ(run.world().findFirst<UpdateUIManager>()->gemText->text, "13");
    EXPECT_FALSE(run.claimShown("Recognized Chef"));
    EXPECT_EQ(run.place("Recognized Chef"), run.entriesInTab("Recognized Chef") - 1);
    EXPECT_EQ(run.status("Recognized Chef"), "12/12");
    EXPECT_TRUE(run.entry("Recognized Chef")->claimedMark->activeSelf());

    // A second tap where the button was, and a call behind the hidden button, pay nothing.
    run.tap(claim);
    run.entry("Recognized Chef")->clickOnClaimButton();
    EXPECT_EQ(Preferences::totalCoins(), 800);
    EXPECT_EQ(Preferences::totalGems(), 13);

    run.closePanel();
    run.openPanel();
    EXPECT_FALSE(run.claimShown("Recognized Chef"));
    EXPECT_EQ(run.place("Recognized Chef"), run.entriesInTab("Recognized Chef") - 1);
    EXPECT_EQ(Preferences::totalCoins(), 800);

    // The level select opened again, as after a level.
    run.world().loadSceneNow("LevelScene");
    run.frames(1);
    run.openPanel();
    // The entry is looked up again because the reload replaced the scene's objects. Its claimed
    // state can now come only from the store.
    EXPECT_TRUE(run.entry("Recognized Chef")->isClaimed);
    EXPECT_FALSE(run.claimShown("Recognized Chef"));
    EXPECT_EQ(run.place("Recognized Chef"), run.entriesInTab("Recognized Chef") - 1);
    EXPECT_EQ(Preferences::totalCoins(), 800);
}

// The goal copies the coin balance until the stored value reaches 18000, then ignores the bank.
// With 17999 seen, spending down to 50 pulls the goal to 50; with 18000 seen, the same spending
// leaves 18000.
TEST(AchievementsPanel, RichInCoinsFreezesOnceItHasSeen18000CoinsAndFollowsTheBankBefore) {
    struct Case {
        int coins, spentTo, after;
    } cases[] = {{18000, 50, 18000}, {17999, 50, 50}, {30000, 0, 30000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        PanelRun run({{"totalCoins", c.coins}});
        run.openPanel();
        EXPECT_EQ(run.store().getInt("Rich In Coins", 0), c.coins);
        run.closePanel();
        // Changed while the panel is closed, so the next opening is the first recompute to see the
        // lower balance.
        Preferences::set_totalCoins(c.spentTo);
        run.openPanel();
        run.openTab("Missions");
        EXPECT_EQ(run.store().getInt("Rich In Coins", 0), c.after);
    }
}

// Each case gives the store before the panel opens and the goal's value after. Plate and stove
// levels add up for "Give it your best", so 2 + 1 gives 3, while "Pick one" stops at 1 however
// many plates are upgraded. The bound is tested on the old value, not the new one: from 11 the XP
// goal jumps straight to 14, but from 12 it stays at 12.
TEST(AchievementsPanel, TheGoalsThatFollowXpAndUpgradesStopAtTheirBounds) {
    struct Case {
        Progress progress;
        const char* goal;
        int value;
    } cases[] = {
        {{{"bPlateupdate", 2}, {"hPlateupdate", 2}}, "Pick one", 1},  // never 2
        {{{"hPlateupdate", 1}}, "Pick one", 1},
        {{}, "Pick one", 0},
        {{{"t2FishPlateupdate", 2}}, "Pick one!", 1},
        {{{"hPlateupdate", 2}, {"hotStoveupdate", 1}}, "Give it your best", 3},
        {{{"t2SteakPlateupdate", 2}, {"t2SteakStoveupdate", 2}}, "Give it your best!", 4},
        {{{"burgerStoveupdate", 2}}, "Next Best Thing", 2},
        {{{"bBraedupdate", 2}}, "Finest Burger Bread", 2},
        {{{"t2FishStoveupdate", 1}}, "Next Best Thing!", 1},
        {{{"totalXP", 14}, {"Recognized Chef", 11}}, "Recognized Chef", 14},
        {{{"totalXP", 14}, {"Recognized Chef", 12}}, "Recognized Chef", 12},
        {{{"totalXP", 25}, {"Top Chef", 22}}, "Top Chef", 22},
        {{{"totalCoins", 2000000}, {"Be a Millionaire", 1000000}}, "Be a Millionaire", 1000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal + std::string(" ") + std::to_string(c.value));
        PanelRun run(c.progress);
        run.openPanel();
        run.openTab("Missions");
        EXPECT_EQ(run.store().getInt(c.goal, 0), c.value);
    }
}

// Writes to the store behind an open panel. Frames alone must not refresh the entry, so it still
// reads 0 after three of them.
TEST(AchievementsPanel, ProgressMadeWhileThePanelIsOpenShowsAtTheNextTabPress) {
    PanelRun run(twelve({}));
    run.openPanel();
    run.store().setInt("Tips Collector", 250);
    run.frames(3);
    EXPECT_EQ(run.status("Tips Collector"), "0/5000");
    // This tab is already the one shown; pressing it again still counts as a tab press and rereads
    // the goals.
    run.openTab("Achievements");
    EXPECT_EQ(run.status("Tips Collector"), "250/5000");
}

}  // namespace
}  // namespace rewardstest
