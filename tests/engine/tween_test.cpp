// Tweens: kinds, eases, jumps, loops, sequences, kills.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "tests/engine/EngineTestKit.h"

using namespace enginetest;

namespace {

constexpr float kSixteenth = 1.0f / 16.0f;  // exact in binary, so sample times are exact

// The standard out-bounce curve, written from its definition.
double bounceCurve(double t) {
    // Four arcs of one parabola, shifted so that they meet at height 1 where t is 1/d, 2/d and
    // 2.5/d. For t = 0.5 the second arc applies: 0.5 - 1.5/2.75 is about -0.04545, its square
    // times 7.5625 is 0.015625, and adding 0.75 gives 0.765625.
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return n * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
    if (t < 2.5 / d) return n * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
    return n * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}

TEST(Tween, OutBounceIsTheStandardCurve) {
    struct Sample {
        float t;
        double value;
    };
    // The samples touch all four arcs, whose borders lie near 0.364, 0.727 and 0.909. Their values
    // are literals, so this part does not depend on bounceCurve.
    for (const Sample& s :
         {Sample{0, 0}, Sample{0.1f, 0.075625}, Sample{0.25f, 0.47265625}, Sample{0.5f, 0.765625},
          Sample{0.7f, 0.930625}, Sample{0.75f, 0.97265625}, Sample{0.8f, 0.94},
          Sample{0.9f, 0.988125}, Sample{0.95f, 0.98453125}, Sample{1, 1}}) {
        EXPECT_NEAR(eng::evaluateEase(eng::Ease::OutBounce, s.t), s.value, 1e-5) << "t=" << s.t;
    }
    // Through a running tween, every frame.
    eng::Engine e;
    eng::GameObject* o = eng::world().create("O");
    o->localScale = {0, 0, 1};
    eng::tweens().scale(o, {1, 1, 1}, 1).setEase(eng::Ease::OutBounce);
    for (int f = 1; f <= 16; ++f) {
        e.frame(kSixteenth);
        EXPECT_NEAR(o->localScale.x, bounceCurve(f / 16.0), 1e-5) << "frame " << f;
    }
    // Compared without tolerance: the last frame must store the end value itself, not a curve
    // result that is merely close to it.
    EXPECT_EQ(o->localScale.x, 1.0f);
}

TEST(Tween, AJumpFollowsItsHopsAndEndsExactlyOnTarget) {
    struct Case {
        int hops;
        float height;
        eng::Vec3 from, to;
    };
    for (const Case& c :
         {Case{1, 1.5f, {0, 0, 0}, {3, -2, 0}}, Case{2, 0.5f, {-1, 1, 0}, {1, 1, 0}},
          Case{4, 2.0f, {2.5f, -3, 0}, {-4.25f, 2.2f, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.hops << " hops");
        eng::Engine e;
        eng::GameObject* o = eng::world().create("O");
        o->setPosition(c.from);
        bool landed = false;
        eng::tweens().jump(o, c.to, c.height, c.hops, 1).onComplete([&] { landed = true; });
        // Stops one frame short of the 1 s duration, so that landing can be checked on its own
        // after the sixteenth frame.
        for (int f = 1; f < 16; ++f) {
            e.frame(kSixteenth);
            double p = f / 16.0;
            // How far the current hop has come, from 0 up to but not including 1. With 2 hops at
            // frame 12, p is 0.75 and 2 * p is 1.5, so u is 0.5: the top of the second hop.
            double u = c.hops * p - std::floor(c.hops * p);
            double lineY = c.from.y + (c.to.y - c.from.y) * p;
            EXPECT_NEAR(o->position().x, c.from.x + (c.to.x - c.from.x) * p, 1e-5);
            // The hop is a parabola on top of the straight line: 4u(1 - u) is 0 at take-off and 1
            // at u = 0.5. In the first case frame 8 has the line at -1 and the object at -1 + 1.5
            // = 0.5.
            EXPECT_NEAR(o->position().y, lineY + c.height * 4 * u * (1 - u), 1e-5);
            if (std::fabs(u - 0.5) < 1e-9) {  // mid-hop: exactly the jump height above the line
                EXPECT_NEAR(o->position().y - lineY, c.height, 1e-5);
            }
            EXPECT_FALSE(landed);
        }
        e.frame(kSixteenth);
        EXPECT_TRUE(landed);
        EXPECT_EQ(o->position(), c.to);
    }
}

TEST(Tween, TheGamesShortJumpLandsOnItsTargetOnTime) {
    eng::Engine e;
    eng::GameObject* plate = eng::world().create("Plate");
    int landedOnFrame = -1;
    eng::tweens().jump(plate, {4.3f, 1.7f, 0}, 1.5f, 1, 0.2f).onComplete([&] {
        landedOnFrame = static_cast<int>(e.clock().frameCount);
    });
    step(e, 6);  // 0.1 s: the top of the hop
    // Half way along, the straight line has risen to 1.7 / 2 = 0.85, and the full jump height
    // comes on top.
    EXPECT_NEAR(plate->position().y, 0.85f + 1.5f, 1e-4);
    // Runs to frame 16, past the landing at 0.2 s, which is frame 12. The position check below
    // therefore also shows that the object stays put after landing.
    step(e, 10);
    EXPECT_EQ(landedOnFrame, 12);
    EXPECT_EQ(plate->position(), (eng::Vec3{4.3f, 1.7f, 0}));
}

// Every kind reaches the half-way value at half time and exactly its end value.
TEST(Tween, EachKindMovesItsOwnPropertyLinearly) {
    struct Case {
        const char* name;
        // Returns the running tween by reference so that the loop can hang its onComplete on it.
        // The lambdas spell out the reference type because plain return type deduction would drop
        // the reference.
        std::function<eng::Tween&(eng::GameObject*)> start;
        std::function<float(eng::GameObject*)> read;
        float half, end;
    };
    const Case cases[] = {
        {"move (world)",
         [](eng::GameObject* o) -> eng::Tween& {
             return eng::tweens().move(o, {2, 0, 0}, 1);
         },
         [](eng::GameObject* o) { return o->position().x; }, 1, 2},
        {"localMove",
         [](eng::GameObject* o) -> eng::Tween& {
             return eng::tweens().localMove(o, {2, 0, 0}, 1);
         },
         [](eng::GameObject* o) { return o->localPosition.x; }, -1.5f, 2},
        {"scale",
         [](eng::GameObject* o) -> eng::Tween& {
             return eng::tweens().scale(o, {3, 3, 1}, 1);
         },
         [](eng::GameObject* o) { return o->localScale.x; }, 2, 3},
        {"rotate", [](eng::GameObject* o) -> eng::Tween& { return eng::tweens().rotate(o, 90, 1); },
         [](eng::GameObject* o) { return o->localRotation; }, 45, 90},
        {"fill",
         [](eng::GameObject* o) -> eng::Tween& {
             return eng::tweens().fill(o->get<eng::Image>(), 0, 1);
         },
         [](eng::GameObject* o) { return o->get<eng::Image>()->fillAmount; }, 0.5f, 0},
        {"fade",
         [](eng::GameObject* o) -> eng::Tween& {
             return eng::tweens().fade(o->get<eng::Image>(), 0.2f, 1);
         },
         [](eng::GameObject* o) { return o->get<eng::Image>()->color.a; }, 0.6f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Engine e;
        // Under a moved parent, so that world and local moves differ.
        eng::GameObject* parent = eng::world().create("Parent");
        parent->localPosition = {5, 0, 0};
        eng::GameObject* o = eng::world().create("O", parent);
        // The local -5 cancels the parent's 5, so the object starts at world x 0. The world move
        // to 2 is then half way at 1, while the local move from -5 to 2 is half way at -1.5.
        o->localPosition = {-5, 0, 0};
        o->add<eng::Image>();
        int completions = 0;
        c.start(o).onComplete([&] { ++completions; });
        step(e, 8, kSixteenth);
        EXPECT_NEAR(c.read(o), c.half, 1e-5);
        // Fifteen of the sixteen frames have now run, so nothing may have completed. The three
        // frames after that go beyond the end, to show that the value holds and completion is
        // reported once.
        step(e, 7, kSixteenth);
        EXPECT_EQ(completions, 0);
        step(e, 3, kSixteenth);
        EXPECT_EQ(c.read(o), c.end);
        EXPECT_EQ(completions, 1);
    }
}

TEST(Tween, LoopsRestartOrGoBackAndForthThenCompleteOnce) {
    struct Case {
        int loops;
        eng::LoopType type;
    };
    for (const Case& c : {Case{3, eng::LoopType::Restart}, Case{2, eng::LoopType::Yoyo},
                          Case{3, eng::LoopType::Yoyo}, Case{-1, eng::LoopType::Yoyo},
                          Case{-1, eng::LoopType::Restart}}) {
        bool yoyo = c.type == eng::LoopType::Yoyo;
        SCOPED_TRACE(testing::Message() << c.loops << (yoyo ? " yoyo" : " restart"));
        eng::Engine e;
        eng::GameObject* o = eng::world().create("O");
        int completions = 0;
        eng::tweens().move(o, {1, 0, 0}, 1).setLoops(c.loops, c.type).onComplete([&] {
            ++completions;
        });
        // A positive loop count is the total number of laps, not the repeats after the first. The
        // endless tweens, with -1, are watched for seven laps instead.
        int lastFrame = c.loops > 0 ? c.loops * 16 : 16 * 7;
        for (int f = 1; f <= lastFrame; ++f) {
            e.frame(kSixteenth);
            double t = f / 16.0;
            int lap = static_cast<int>(std::floor(t));
            double frac = t - lap;
            // A lap border already belongs to the next lap: at t = 1 a restart reads 0 and a yoyo
            // reads 1. Odd yoyo laps run backwards, so t = 1.25 gives 0.75.
            double expected = (yoyo && lap % 2 == 1) ? 1 - frac : frac;
            // The final frame is the exception to that border rule. A restart rests at its end
            // value 1 instead of jumping back to 0, and a yoyo with an even number of laps rests
            // at its start.
            if (f == lastFrame && c.loops > 0) expected = (yoyo && c.loops % 2 == 0) ? 0 : 1;
            EXPECT_NEAR(o->position().x, expected, 1e-5) << "t=" << t;
            EXPECT_EQ(completions, f == lastFrame && c.loops > 0 ? 1 : 0) << "t=" << t;
        }
        step(e, 40, kSixteenth);
        EXPECT_EQ(completions, c.loops > 0 ? 1 : 0);
    }
}

TEST(Tween, ASequenceRunsItsStepsOneAfterAnother) {
    eng::Engine e;
    eng::GameObject* o = eng::world().create("O");
    std::vector<std::string> log;
    auto& seq = eng::tweens().sequence(o);
    // The steps are ordinary tweens handed over to the sequence, and their own onComplete calls
    // still run. The timeline is move to 0.5 s, pause to 0.75 s, callback, then scale to 1.25 s.
    seq.append(eng::tweens().move(o, {1, 0, 0}, 0.5f).onComplete([&] { log.push_back("moved"); }))
        .appendInterval(0.25f)
        .appendCallback([&] { log.push_back("callback"); })
        .append(
            eng::tweens().scale(o, {2, 2, 1}, 0.5f).onComplete([&] { log.push_back("scaled"); }))
        .onComplete([&] { log.push_back("done"); });
    step(e, 8, kSixteenth);  // 0.5 s
    EXPECT_EQ(log, std::vector<std::string>{"moved"});
    EXPECT_EQ(o->position().x, 1.0f);
    step(e, 3, kSixteenth);  // 0.6875 s: still in the interval
    EXPECT_EQ(o->localScale.x, 1.0f);
    e.frame(kSixteenth);  // 0.75 s
    // The callback takes no time of its own: it runs in the very frame in which the interval ends.
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "callback"}));
    step(e, 4, kSixteenth);  // 1.0 s: half way through the scale
    EXPECT_NEAR(o->localScale.x, 1.5f, 1e-5);
    step(e, 4, kSixteenth);  // 1.25 s
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "callback", "scaled", "done"}));
    EXPECT_EQ(e.tweens().size(), 0u);
}

TEST(Tween, ADelayedTweenStartsFromWhereItsTargetIsWhenTheDelayEnds) {
    eng::Engine e;
    eng::GameObject* o = eng::world().create("O");
    eng::tweens().move(o, {4, 0, 0}, 1).setDelay(0.5f);
    step(e, 4, kSixteenth);
    EXPECT_EQ(o->position().x, 0.0f);
    o->setPosition({2, 0, 0});  // moved by something else during the delay
    step(e, 12, kSixteenth);    // 1.0 s: half way through the tween itself
    // The move runs from 2 to 4, so half way is 3. Had the start been taken when the tween was
    // created, it would be 2 here.
    EXPECT_NEAR(o->position().x, 3.0f, 1e-5);
}

TEST(Tween, AKilledTweenStopsWhereItIsAndNeverCompletes) {
    struct Case {
        const char* name;
        std::function<void(eng::GameObject*, eng::TweenId)> kill;
        int killedCount;  // what kill(object) reports, -1 when killed another way
    };
    const Case cases[] = {
        {"kill(object)", [](eng::GameObject* o, eng::TweenId) { eng::tweens().kill(o); }, 3},
        {"kill(id) of each",
         [](eng::GameObject*, eng::TweenId first) {
             // Relies on ids being handed out in sequence: the move has first, the fill the next
             // one, and the sequence the one after that. The scale has to stop along with the
             // sequence that holds it.
             for (eng::TweenId id = first; id < first + 3; ++id) eng::tweens().kill(id);
         },
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Engine e;
        eng::GameObject* o = eng::world().create("O");
        auto* image = o->add<eng::Image>();
        int completions = 0;
        eng::TweenId first =
            eng::tweens().move(o, {4, 0, 0}, 0.5f).onComplete([&] { ++completions; }).id();
        eng::tweens().fill(image, 0, 0.5f).onComplete([&] { ++completions; });
        // This sequence has no target of its own, yet kill(o) must reach it through its scale
        // step. It counts as one, which with the move and the fill makes the expected 3.
        eng::tweens()
            .sequence(nullptr)
            .append(eng::tweens().scale(o, {2, 2, 1}, 0.5f))
            .onComplete([&] { ++completions; });
        step(e, 4, kSixteenth);  // 0.25 s, half way
        EXPECT_TRUE(e.tweens().isTweening(o));
        if (c.killedCount >= 0) {
            EXPECT_EQ(e.tweens().kill(o), c.killedCount);
        } else {
            c.kill(o, first);
        }
        step(e, 20, kSixteenth);
        EXPECT_EQ(completions, 0);
        // Killing neither finishes a tween nor rewinds it: after 0.25 of 0.5 s the values stay
        // half way, at 2, 0.5 and 1.5.
        EXPECT_NEAR(o->position().x, 2.0f, 1e-5);
        EXPECT_NEAR(image->fillAmount, 0.5f, 1e-5);
        EXPECT_NEAR(o->localScale.x, 1.5f, 1e-5);
        EXPECT_FALSE(e.tweens().isTweening(o));
    }
}

TEST(Tween, KillingTheTargetOfAStepStopsTheWholeSequence) {
    eng::Engine e;
    eng::GameObject* owner = eng::world().create("Owner");
    eng::GameObject* plate = eng::world().create("Plate");
    std::vector<std::string> log;
    eng::tweens()
        .sequence(owner)
        .appendInterval(0.25f)
        .append(eng::tweens().move(plate, {1, 0, 0}, 0.5f))
        .appendCallback([&] { log.push_back("after the move"); })
        .onComplete([&] { log.push_back("done"); });
    // The plate counts as being tweened from the start, although its move waits behind the
    // interval until 0.25 s.
    EXPECT_TRUE(e.tweens().isTweening(plate));
    EXPECT_TRUE(e.tweens().isTweening(owner));
    step(e, 8, kSixteenth);  // 0.5 s: half way through the move
    EXPECT_EQ(e.tweens().kill(plate), 1);
    EXPECT_FALSE(e.tweens().isTweening(plate));
    step(e, 20, kSixteenth);
    // Neither the later callback nor the sequence's own completion may run, since killing by
    // object ends the sequence as a whole, even when the object belongs to just one step.
    EXPECT_TRUE(log.empty());
    EXPECT_NEAR(plate->position().x, 0.5f, 1e-5);
}

TEST(Tween, KillingOneStepByIdSkipsItAndTheSequenceGoesOn) {
    eng::Engine e;
    eng::GameObject* o = eng::world().create("O");
    std::vector<std::string> log;
    eng::TweenId moveId = 0;
    eng::Tween& move =
        eng::tweens().move(o, {1, 0, 0}, 0.5f).onComplete([&] { log.push_back("moved"); });
    moveId = move.id();
    eng::tweens()
        .sequence(o)
        .append(move)
        .append(
            eng::tweens().scale(o, {2, 2, 1}, 0.25f).onComplete([&] { log.push_back("scaled"); }))
        .onComplete([&] { log.push_back("done"); });
    step(e, 4, kSixteenth);  // 0.25 s: half way through the move
    // Unlike killing by object, killing by id takes out this one step, without its completion
    // call. The scale begins right away instead of waiting for the move's remaining 0.25 s, so the
    // sequence ends at 0.5 s rather than 0.75 s.
    eng::tweens().kill(moveId);
    step(e, 4, kSixteenth);  // the scale runs at once
    EXPECT_EQ(log, (std::vector<std::string>{"scaled", "done"}));
    EXPECT_NEAR(o->position().x, 0.5f, 1e-5);
    EXPECT_EQ(o->localScale.x, 2.0f);
}

TEST(Tween, OnlyASequenceTakesSteps) {
    eng::Engine e;
    eng::GameObject* o = eng::world().create("O");
    eng::Tween& move = eng::tweens().move(o, {1, 0, 0}, 0.25f);
    bool scaled = false;
    move.append(eng::tweens().scale(o, {2, 2, 1}, 0.25f).onComplete([&] { scaled = true; }));
    // Both tweens last 0.25 s and finish together in these four frames. Had the scale become a
    // step after the move, it would still be unfinished here.
    step(e, 4, kSixteenth);
    EXPECT_TRUE(scaled);  // still ran on its own
    EXPECT_EQ(o->position().x, 1.0f);
}

TEST(Tween, ACompletionCanKillTweensThatWouldCompleteLaterInTheSameFrame) {
    eng::Engine e;
    eng::GameObject* o = eng::world().create("O");
    eng::GameObject* helper = eng::world().create("Helper");
    // Must be started before the other move: both end on frame 8, and the helper's completion has
    // to come first to stop the other one in time.
    eng::tweens().move(helper, {1, 1, 0}, 0.5f).onComplete([o] { eng::tweens().kill(o); });
    int completions = 0;
    eng::tweens().move(o, {4, 0, 0}, 0.5f).onComplete([&] { ++completions; });
    step(e, 20, kSixteenth);
    EXPECT_EQ(completions, 0);
    // Seven of eight frames took effect: 4 * 7 / 8 = 3.5.
    EXPECT_NEAR(o->position().x, 3.5f, 1e-5);  // where the frame before left it
}

TEST(Tween, ATweenWhoseTargetDiesStopsSilently) {
    eng::Engine e;
    eng::GameObject* o = eng::world().create("O");
    auto* image = o->add<eng::Image>();
    int completions = 0;
    eng::tweens().move(o, {1, 0, 0}, 0.5f).onComplete([&] { ++completions; });
    eng::tweens().fade(image, 0, 0.5f).onComplete([&] { ++completions; });
    eng::tweens().delayedCall(o, 0.5f, [&] { ++completions; });
    e.frame(kFrame);
    // Destroys just the component, which has to end the fade while the object and its other two
    // tweens live on. Destroying the object afterwards ends the move and the delayed call.
    eng::world().destroy(image);
    e.frame(kFrame);
    eng::destroy(o);
    // Runs well past the 0.5 s at which the three would have completed, so a late completion would
    // show up in the count.
    step(e, 60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(e.tweens().size(), 0u);
}

}  // namespace
