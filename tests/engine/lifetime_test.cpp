// Deferred destruction, weak references and what dies with an owner.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "tests/engine/EngineTestKit.h"

using namespace enginetest;

namespace {

// Destroys its target in Update and checks, from a delayed call due later in the same frame,
// that the target can still be read.
class Destroyer : public eng::Component {
    ENG_COMPONENT(Destroyer, eng::Component)
  public:
    eng::Ref<eng::GameObject> target;
    // Stays null if the delayed call never runs or finds the target gone, so the test can tell
    // both from success.
    eng::GameObject* seenLaterThisFrame = nullptr;
    // Lets the test run an ordinary frame first, and makes the destroy happen in one Update only.
    bool armed = false;
    void Update(float) override {
        if (!armed) return;
        armed = false;
        eng::destroy(target.get());
        // The call holds its own copy of the reference, so it looks the target up when it runs. It
        // has no owner and captures this, so the Destroyer must still exist by then.
        eng::Ref<eng::GameObject> t = target;
        eng::tweens().delayedCall(nullptr, 0, [this, t] { seenLaterThisFrame = t.get(); });
    }
};

TEST(Lifetime, DestroyedObjectIsReadableUntilTheFrameEndsThenGone) {
    eng::Engine e;
    eng::GameObject* victim = eng::world().create("Victim");
    auto* sprite = victim->add<eng::SpriteRenderer>();
    auto* killer = eng::world().create("Killer")->add<Destroyer>();
    killer->target = victim;
    eng::Ref<eng::GameObject> obj = victim;
    eng::Ref<eng::SpriteRenderer> comp = sprite;
    // Converted to the base type while the target is alive; it must later go dead along with the
    // others.
    eng::Ref<eng::Component> asBase = comp;
    EXPECT_EQ(obj.status(), eng::RefStatus::Alive);
    step(e, 1);

    killer->armed = true;
    e.frame(kFrame);
    EXPECT_EQ(killer->seenLaterThisFrame, victim);  // read by the tween phase of that frame
    EXPECT_EQ(obj.get(), nullptr);
    EXPECT_EQ(comp.get(), nullptr);
    // Converting a reference whose target is already gone must keep that fact, giving Gone and not
    // Empty.
    eng::Ref<eng::Component> convertedWhenGone = comp;
    for (eng::RefStatus s :
         {obj.status(), comp.status(), asBase.status(), convertedWhenGone.status()}) {
        EXPECT_EQ(s, eng::RefStatus::Gone);
        EXPECT_STREQ(eng::describe(s), "the object has been destroyed");
    }
    EXPECT_EQ(eng::world().find("Victim"), nullptr);
    // A reference that never had a target reports Empty, which keeps "never set" apart from
    // "destroyed".
    EXPECT_EQ(eng::Ref<eng::GameObject>().status(), eng::RefStatus::Empty);
}

TEST(Lifetime, BetweenDestroyAndFrameEndTheTargetReadsAsDestroying) {
    eng::Engine e;
    eng::GameObject* o = eng::world().create("O");
    eng::Ref<eng::GameObject> r = o;
    eng::destroy(o);
    // During this span get still hands out the object, while alive already returns null; code that
    // must not touch a dying object needs alive.
    EXPECT_EQ(r.get(), o);
    EXPECT_EQ(r.alive(), nullptr);
    EXPECT_TRUE(o->destroying());
    EXPECT_EQ(r.status(), eng::RefStatus::Destroying);
    e.frame(kFrame);
    EXPECT_EQ(r.status(), eng::RefStatus::Gone);
}

TEST(Lifetime, EachComponentIsDisabledAndDestroyedOnceWhateverTheDestroyOrder) {
    struct Case {
        const char* name;
        bool childFirst;
        bool alsoComponent;
    };
    // Destroying the parent takes the child with it, so each case has the child marked by more
    // than one route; the last also marks its component beforehand.
    for (const Case& c :
         {Case{"parent then child", false, false}, Case{"child then parent", true, false},
          Case{"component, child, parent", true, true}}) {
        SCOPED_TRACE(c.name);
        eng::Engine e;
        std::vector<std::string> log;
        eng::GameObject* parent = eng::world().create("P");
        eng::GameObject* child = eng::world().create("C", parent);
        addProbe(parent, log);
        Probe* childProbe = addProbe(child, log);
        // Lets the components start before the log is cleared, so that what follows is teardown
        // alone.
        step(e, 1);
        log.clear();
        if (c.alsoComponent) eng::world().destroy(childProbe);
        if (c.childFirst) eng::destroy(child);
        eng::destroy(parent);
        if (!c.childFirst) eng::destroy(child);
        e.frame(kFrame);
        for (const char* who : {"P", "C"}) {
            // Exactly one of each: none means a callback was lost, two means an object marked
            // twice was also torn down twice.
            EXPECT_EQ(count(log, std::string(who) + ":OnDisable"), 1) << who;
            EXPECT_EQ(count(log, std::string(who) + ":OnDestroy"), 1) << who;
        }
        EXPECT_TRUE(eng::world().roots().empty());
    }
}

TEST(Lifetime, DestroyingOneComponentDisablesAndRemovesOnlyIt) {
    eng::Engine e;
    std::vector<std::string> log;
    eng::GameObject* o = eng::world().create("O");
    Probe* p = addProbe(o, log);
    o->add<eng::SpriteRenderer>();
    step(e, 1);
    log.clear();
    eng::world().destroy(p);
    EXPECT_EQ(o->get<Probe>(), p);  // still there until the frame ends
    e.frame(kFrame);
    // The component is disabled before it is destroyed; the object and its SpriteRenderer carry
    // on.
    EXPECT_EQ(log, (std::vector<std::string>{"O:OnDisable", "O:OnDestroy"}));
    EXPECT_EQ(o->get<Probe>(), nullptr);
    EXPECT_NE(o->get<eng::SpriteRenderer>(), nullptr);
}

// Counts once at the start and again after every 0.1 s wait. The loop has no exit, so it ends only
// by being cancelled, and the counter must outlive it.
eng::Routine countForever(int* n) {
    for (;;) {
        ++*n;
        co_await eng::Wait{0.1f};
    }
}

TEST(Lifetime, DestroyingTheOwnerCancelsItsDelayedCallsRoutinesAndTweens) {
    // Owner given as the object itself or as one of its components.
    for (bool ownerIsComponent : {false, true}) {
        SCOPED_TRACE(ownerIsComponent ? "component owner" : "object owner");
        eng::Engine e;
        eng::GameObject* o = eng::world().create("O");
        auto* image = o->add<eng::Image>();
        // The cast gives both branches a common pointer type; the object pointer then converts to
        // the base by itself.
        eng::Object* owner = ownerIsComponent ? static_cast<eng::Object*>(image) : o;
        int calls = 0, steps = 0, completions = 0;
        eng::CallId call = eng::after(owner, 0.5f, [&] { ++calls; });
        eng::startRoutine(owner, countForever(&steps));
        // No owner is passed for this tween or the fill below, so they must end with the object or
        // component they animate. The sequence has no such target and is tied to the owner given.
        eng::tweens().move(o, {3, 0, 0}, 1).onComplete([&] { ++completions; });
        eng::tweens().fill(image, 0, 1).onComplete([&] { ++completions; });
        eng::tweens().sequence(owner).appendInterval(0.5f).appendCallback([&] { ++completions; });
        step(e, 6);  // 0.1 s: the routine has taken a second step
        // Counted at the start and after 0.1 s. This proves that the routine was running before
        // its owner was destroyed.
        ASSERT_EQ(steps, 2);
        eng::destroy(o);
        // Holds right after the destroy call, before any further frame has run.
        EXPECT_FALSE(e.scheduler().pending(call));
        // Two seconds, well past the 0.5 s delays and the 1 s tweens, so anything left alive would
        // have fired.
        step(e, 120);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completions, 0);
        // Cancelled entries must also leave the lists, not merely stay silent.
        EXPECT_EQ(e.scheduler().size(), 0u);
        EXPECT_EQ(e.tweens().size(), 0u);
    }
}

// OnDestroy may destroy and create more; the destroyed go in the same frame, the new ones stay.
class Chain : public eng::Component {
    ENG_COMPONENT(Chain, eng::Component)
  public:
    eng::Ref<eng::GameObject> next;
    void OnDestroy() override {
        // The target may be unset or already gone, in which case there is nothing to destroy.
        if (auto* n = next.get()) eng::destroy(n);
        eng::world().create("BornInOnDestroy");
    }
};

TEST(Lifetime, OnDestroyCanDestroyAndCreateMoreInTheSameFrame) {
    eng::Engine e;
    eng::GameObject* a = eng::world().create("A");
    eng::GameObject* b = eng::world().create("B");
    a->add<Chain>()->next = b;
    eng::Ref<eng::GameObject> rb = b;
    eng::destroy(a);
    // One frame has to deal with A, then with B, which is marked only while A's OnDestroy runs.
    e.frame(kFrame);
    EXPECT_EQ(rb.get(), nullptr);
    // The object created during teardown is the single root left. The assert stops the test before
    // the index below if the list is empty.
    ASSERT_EQ(eng::world().roots().size(), 1u);
    EXPECT_EQ(eng::world().roots()[0]->name, "BornInOnDestroy");
}

TEST(Lifetime, RefsFromAnEarlierEngineNeverRevive) {
    // Declared outside the inner block so that it outlives the first engine and is still held when
    // the second one fills up with new objects.
    eng::Ref<eng::GameObject> old;
    {
        eng::Engine first;
        old = eng::world().create("Old");
    }
    eng::Engine second;
    for (int i = 0; i < 50; ++i) eng::world().create("New");  // reuses the freed slots
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(old.status(), eng::RefStatus::Gone);
}

}  // namespace
