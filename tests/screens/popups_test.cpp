// The pop-up layer: the start scene's consent and hand-over, the back key on every screen, and
// what the prompts' answers do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/SceneNames.h"
#include "progress/Preferences.h"
#include "tests/screens/PanelsTestKit.h"

namespace panelstest {
namespace {

// Drives the pop-up layer through the shared fixture: a test opens a screen by its position in the
// scene list, presses the back key or taps a button by path, and lets game time run until the
// prompt has popped in. The results are then read from the prompt objects, from the sounds the
// recorder heard and from the fake device, which notes quit requests and opened addresses. The
// start scene is the odd one, since opening it already ends on the loading screen.
TEST_F(Screens, TheStartSceneRecordsTheConsentAndMovesOnToTheLoadingScreen) {
    open(game::kStartScenePosition);
    EXPECT_EQ(Preferences::privacy_policy_scene(), 1);
    EXPECT_EQ(engine_->world().activeSceneIndex(), game::kLoadingScenePosition);
    step(1);
    EXPECT_EQ(engine_->world().activeSceneIndex(), game::kLoadingScenePosition)
        << "the loading screen is no start scene: it stays";
}

TEST_F(Screens, TheBackKeyAsksToQuitOnTheMainScreenAndForARatingAfterIt) {
    struct Case {
        int position;
        bool quit, rate;
    };
    // Position 1 must open nothing, 2 the quit prompt, and 3 to 5 the rating prompt; no row
    // expects both at once.
    const Case cases[] = {
        {1, false, false}, {2, true, false}, {3, false, true}, {4, false, true}, {5, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "list position " << c.position);
        open(c.position);
        // Cleared after opening, so the counts below hold only what the back key set off.
        recorder().clear();
        back();
        // The pop-in takes kPopSeconds; any earlier the scale would be part way and the tween
        // still running.
        step(PopUpScript::kPopSeconds);
        PopUpScript* pop = popUps();
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->exit_game->activeSelf(), c.quit);
        EXPECT_EQ(pop->rate_game->activeSelf(), c.rate);
        // Sound, full scale and particles go with either prompt: {2, true, false} expects one star
        // and scale 1, {1, false, false} none and scale 0.
        const bool asked = c.quit || c.rate;
        EXPECT_EQ(heard("star"), asked ? 1 : 0) << "the prompt's sound";
        EXPECT_EQ(pop->popUp()->localScale.x, asked ? 1.0f : 0.0f);
        EXPECT_EQ(pop->particles->liveParticles() > 0, asked);
        EXPECT_FALSE(engine_->tweens().isTweening(pop->popUp())) << "the pop-in has ended";
    }
}

TEST_F(Screens, TheBackKeyInTheStartSceneShowsNothing) {
    // Loaded directly, because open() runs on into the loading screen and would leave no
    // start-scene frame to press the key in.
    ASSERT_TRUE(engine_->world().loadSceneNow(game::kStartScene));
    engine_->input().back();
    engine_->frame(kFrame);  // the start scene's only frame: it moves on at its end
    EXPECT_EQ(heard("star"), 0) << "no prompt opened";
    EXPECT_EQ(engine_->world().activeSceneIndex(), game::kLoadingScenePosition);
    back();
    EXPECT_EQ(heard("star"), 0) << "nor on the loading screen";
}

TEST_F(Screens, QuitPromptQuitsOrGoesAwayLeavingTheScreenUsable) {
    open(game::kMainScenePosition);
    back();
    step(PopUpScript::kPopSeconds);
    tap("Screen/ScreenButton");
    EXPECT_EQ(screenClicks(), 0) << "the prompt covers the screen";

    // Drops the sounds of the prompt opening and of the tap it blocked, so the single click
    // belongs to the No button.
    recorder().clear();
    tap("PopUps/PromptLayer/PopUp/QuitPrompt/NoButton");
    EXPECT_EQ(heard("click"), 1) << "one click, the pop-up's own";
    PopUpScript* pop = popUps();
    EXPECT_FALSE(pop->exit_game->activeSelf());
    // Read with no further step(), so the prompt has to be gone at once rather than shrink away.
    EXPECT_EQ(pop->popUp()->localScale, (eng::Vec3{0, 0, 1}));
    EXPECT_FALSE(device().quitRequested);
    tap("Screen/ScreenButton");
    EXPECT_EQ(screenClicks(), 1);

    back();
    step(PopUpScript::kPopSeconds);
    tap("PopUps/PromptLayer/PopUp/QuitPrompt/QuitButton");
    EXPECT_TRUE(device().quitRequested);
}

TEST_F(Screens, RatePromptOpensTheStorePageOrGoesAwayLater) {
    open(game::kWorldScenePosition);
    back();
    step(PopUpScript::kPopSeconds);
    tap("PopUps/PromptLayer/PopUp/RatePrompt/RateButton");
    EXPECT_EQ(device().opened, std::vector{eng::KnownAddress::StorePage});
    EXPECT_EQ(engine_->world().activeSceneIndex(), game::kWorldScenePosition);
    tap("PopUps/PromptLayer/PopUp/RatePrompt/LaterButton");
    EXPECT_EQ(engine_->world().activeSceneIndex(), game::kWorldScenePosition) << "where it was";
    EXPECT_FALSE(popUps()->rate_game->activeSelf());
    tap("Screen/ScreenButton");
    EXPECT_EQ(screenClicks(), 1) << "the screen takes taps again";
}

TEST_F(Screens, LinksOpenOnlyTheirFixedAddresses) {
    open(game::kMainScenePosition);
    PopUpScript* pop = popUps();
    // Replaces the list with two known names around a web address. Games count from 1, so 1 opens
    // the maker page, 3 the store page, and 0, 4 and -1 fall outside and open nothing.
    pop->In_House_Game_links = {"maker_page", "https://elsewhere.example/app", "store_page"};
    struct Case {
        int n;
        std::vector<eng::KnownAddress> opens;
    };
    const Case cases[] = {{1, {eng::KnownAddress::MakerPage}}, {2, {}},  // no address of ours
                          {3, {eng::KnownAddress::StorePage}}, {0, {}}, {4, {}}, {-1, {}}};
    for (const Case& c : cases) {
        device().opened.clear();
        pop->In_House_Advertisement(c.n);
        EXPECT_EQ(device().opened, c.opens) << "game " << c.n;
    }
    // The two expected entries are in call order. The rate button's replaced link names no known
    // address, so its call must add no third entry.
    device().opened.clear();
    pop->more_btn_fun();
    pop->privacy_btn_fun();
    pop->Android_Rate_us_link = "javascript:alert(1)";
    pop->rate_btn_fun();
    EXPECT_EQ(device().opened,
              (std::vector{eng::KnownAddress::MakerPage, eng::KnownAddress::PrivacyPolicy}));
}

}  // namespace
}  // namespace panelstest
