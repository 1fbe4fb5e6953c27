// Delayed calls and step routines on game time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "tests/engine/EngineTestKit.h"

using namespace enginetest;

namespace {

// Schedules one call from inside its Update on a chosen frame.
class LateScheduler : public eng::Component {
    ENG_COMPONENT(LateScheduler, eng::Component)
  public:
    long onFrame = 1;
    float delay = 0;
    long firedOnFrame = -1;
    void Update(float) override {
        // Each frame number comes up once, so the comparison also keeps the call from being
        // scheduled twice.
        if (eng::engine().clock().frameCount != onFrame) return;
        eng::after(this, delay, [this] { firedOnFrame = eng::engine().clock().frameCount; });
    }
};

TEST(Scheduler, ACallRunsOnTheFirstFrameWhoseGameTimeReachesItsDue) {
    struct Case {
        float delay, dt;
        long scheduledOnFrame;
        long expectedFrame;
    };
    // The delay counts from the scheduling frame: 1 s at 1/60 from frame 1 is 60 frames later,
    // frame 61. A quarter second at 1/30 is 7.5 frames, so the call waits for the 8th and runs on
    // frame 9. Zero and negative delays run in the frame that scheduled them. In the 0.7 s case
    // seven steps of 0.1 must be enough, so rounding in the summed time must not cost another
    // frame.
    for (const Case& c :
         {Case{1.0f, 1 / 60.0f, 1, 61}, Case{1.0f, 1 / 60.0f, 30, 90}, Case{0.5f, 0.1f, 3, 8},
          Case{0.25f, 1 / 30.0f, 1, 9}, Case{0.0f, 1 / 60.0f, 5, 5}, Case{-2.0f, 1 / 60.0f, 5, 5},
          Case{4.0f, 1 / 60.0f, 1, 241}, Case{0.7f, 0.1f, 1, 8}}) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " dt " << c.dt << " from frame "
                                        << c.scheduledOnFrame);
        eng::Engine e;
        auto* s = eng::world().create("S")->add<LateScheduler>();
        s->onFrame = c.scheduledOnFrame;
        s->delay = c.delay;
        // Running five frames too many lets a slightly late call show its real frame number
        // instead of -1.
        step(e, static_cast<int>(c.expectedFrame) + 5, c.dt);
        EXPECT_EQ(s->firedOnFrame, c.expectedFrame);
    }
}

TEST(Scheduler, CallsScheduledBeforeTheFirstFrameCountFromTimeZero) {
    eng::Engine e;
    long fired = -1;
    // Scheduled at time zero and not during frame 1, so it comes due on frame 60, one earlier than
    // the 61 in the table above.
    eng::after(nullptr, 1.0f, [&] { fired = e.clock().frameCount; });
    step(e, 70);
    EXPECT_EQ(fired, 60);
}

eng::Routine stepsWithWaits(std::vector<std::string>* log) {
    log->push_back("a");
    co_await eng::Wait{1.0f};
    log->push_back("b");
    co_await eng::Wait{0};
    log->push_back("c");
}

TEST(Scheduler, RoutinesRunToTheirFirstWaitAtOnceThenOnGameTime) {
    eng::Engine e;
    std::vector<std::string> log;
    eng::CallId id = eng::startRoutine(nullptr, stepsWithWaits(&log));
    EXPECT_NE(id, 0u);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    // One second is reached on frame 60, so these 59 frames stop just short of it.
    step(e, 59);
    EXPECT_EQ(log.size(), 1u);
    e.frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));  // Wait{0}: the next frame, not this one
    e.frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(e.scheduler().pending(id));
}

eng::Routine noWait(int* n) {
    ++*n;
    // This statement makes the function a coroutine; without it the body would be an ordinary
    // function that returns no value.
    co_return;
}

TEST(Scheduler, ARoutineThatNeverWaitsFinishesInsideStart) {
    eng::Engine e;
    int n = 0;
    // The routine ends before startRoutine returns, so nothing is left to cancel and the id is 0.
    EXPECT_EQ(eng::startRoutine(nullptr, noWait(&n)), 0u);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(e.scheduler().size(), 0u);
}

// The name is taken by value, so it is copied into the coroutine's own frame and outlives the
// temporary string made by the caller.
eng::Routine tick(std::vector<std::string>* log, std::string name) {
    for (;;) {
        co_await eng::Wait{0.01f};
        log->push_back(name);
    }
}

TEST(Scheduler, CallsDueInTheSameFrameRunInSchedulingOrder) {
    eng::Engine e;
    std::vector<std::string> log;
    // All fall due inside one long frame, whatever their own delays.
    eng::after(nullptr, 0.05f, [&] { log.push_back("first"); });
    eng::startRoutine(nullptr, tick(&log, "routine"));
    eng::after(nullptr, 0.01f, [&] { log.push_back("third"); });
    eng::after(nullptr, 0.03f, [&] {
        log.push_back("fourth");
        // A zero delay asked for while calls are being stepped waits for the next frame, unlike
        // one asked for in an Update.
        eng::after(nullptr, 0, [&] { log.push_back("scheduled while stepping"); });
    });
    eng::after(nullptr, 0.02f, [&] { log.push_back("fifth"); });
    e.frame(0.1f);
    // The routine appears once although 0.1 s holds ten of its waits: a wait begun during stepping
    // is not resumed again in the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "routine", "third", "fourth", "fifth"}));
    e.frame(0.1f);
    EXPECT_EQ(log.back(), "scheduled while stepping");
}

eng::Routine cancelsItself(int* steps, eng::CallId* self) {
    for (;;) {
        ++*steps;
        // The routine is running while it cancels itself, so it still reaches the next wait, but
        // it is not resumed from there and steps stays at 3.
        if (*steps == 3) eng::engine().scheduler().cancel(*self);
        co_await eng::Wait{0.1f};
    }
}

TEST(Scheduler, CancellingWorksFromInsideACallOrTheRoutineItself) {
    eng::Engine e;
    std::vector<std::string> log;
    eng::GameObject* owner = eng::world().create("Owner");
    eng::CallId later = 0;
    // All these calls fall due in the same frame. The canceller was scheduled first and so runs
    // first, in time to drop the later ones.
    eng::after(nullptr, 0.1f, [&] {
        log.push_back("canceller");
        e.scheduler().cancel(later);
        e.scheduler().cancelAll(owner);
    });
    later = eng::after(nullptr, 0.1f, [&] { log.push_back("cancelled"); });
    eng::after(owner, 0.1f, [&] { log.push_back("owned"); });
    eng::after(nullptr, 0.1f, [&] { log.push_back("kept"); });
    eng::after(nullptr, 0.1f, {});  // an empty call is skipped, not a crash
    int steps = 0;
    // The first step runs inside startRoutine, before self is assigned. The routine reads the id
    // only in its third step, when it is set.
    eng::CallId self = 0;
    self = eng::startRoutine(nullptr, cancelsItself(&steps, &self));
    step(e, 60);
    EXPECT_EQ(log, (std::vector<std::string>{"canceller", "kept"}));
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(e.scheduler().size(), 0u);
}

// Time scale 0 freezes delays, routines and tweens alike; they carry on where they stood.
TEST(Scheduler, TimeScaleZeroFreezesDelaysRoutinesAndTweens) {
    eng::Engine e;
    eng::GameObject* mover = eng::world().create("Mover");
    bool called = false, tweenDone = false;
    int steps = 0;
    eng::after(nullptr, 1.0f, [&] { called = true; });
    // The counter is passed as a parameter and not captured: parameters are copied into the
    // coroutine frame, while captures live in the lambda, a temporary that is gone after this
    // statement.
    eng::startRoutine(nullptr, [](int* n) -> eng::Routine {
        for (;;) {
            co_await eng::Wait{0.25f};
            ++*n;
        }
    }(&steps));
    eng::tweens().move(mover, {2, 0, 0}, 1.0f).onComplete([&] { tweenDone = true; });
    eng::tweens().sequence(nullptr).appendInterval(0.5f).appendCallback([] {});
    step(e, 30);  // half way
    ASSERT_EQ(steps, 2);
    float x = mover->position().x;
    EXPECT_NEAR(x, 1.0f, 1e-4);

    e.clock().timeScale = 0;
    step(e, 600);
    EXPECT_FALSE(called);
    EXPECT_FALSE(tweenDone);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(mover->position().x, x);
    EXPECT_EQ(e.clock().deltaTime, 0.0f);

    e.clock().timeScale = 1;
    // With the 30 frames before the freeze this makes 59, one short of a second; the 600 frozen
    // frames add nothing.
    step(e, 29);
    EXPECT_FALSE(called);
    e.frame(kFrame);
    EXPECT_TRUE(called);
    EXPECT_TRUE(tweenDone);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(mover->position().x, 2.0f);
}

}  // namespace
