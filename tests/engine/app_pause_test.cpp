// The app going to the background and back, and the game closing, as components hear them.
#include <gtest/gtest.h>

#include "tests/engine/EngineTestKit.h"

namespace {

using namespace enginetest;

// Sends the engine's pause, resume and quit calls to small object trees and reads what the probes
// logged. A frame is stepped first so that components have started, and the log is then cleared of
// those earlier hooks.
TEST(AppPause, ActiveStartedComponentsHearPauseResumeAndQuit) {
    eng::Engine e;
    std::vector<std::string> log;
    eng::GameObject* root = e.world().create("Root");
    addProbe(root, log, "on");
    // Two ways of being left out: an inactive object here, a disabled component on an active
    // object below.
    addProbe(e.world().create("Hidden", root), log, "hidden")->gameObject()->setActive(false);
    addProbe(e.world().create("Off", root), log, "off")->setEnabled(false);
    step(e, 1);
    log.clear();

    e.applicationPaused(true);
    e.applicationPaused(false);
    e.applicationQuitting();
    EXPECT_EQ(log, (std::vector<std::string>{"on:Pause", "on:Resume", "on:Quit"}));
}

TEST(AppPause, AComponentDestroyedByAnotherDuringThePauseHearsNothing) {
    eng::Engine e;
    std::vector<std::string> log;
    eng::GameObject* first = e.world().create("First");
    eng::GameObject* second = e.world().create("Second");
    struct Destroyer : Probe {
        ENG_COMPONENT(Destroyer, Probe)
        eng::GameObject* victim = nullptr;
        void OnApplicationPause(bool) override { eng::destroy(victim); }
    };
    first->add<Destroyer>()->victim = second;
    addProbe(second, log, "second");
    step(e, 1);
    log.clear();
    // First has to be told before Second for this to prove anything: its hook destroys Second
    // while the pause is still being passed round, and Second must then be skipped.
    e.applicationPaused(true);
    EXPECT_EQ(count(log, "second:Pause"), 0);
}

}  // namespace
