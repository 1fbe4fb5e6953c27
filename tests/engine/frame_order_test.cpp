// One frame runs its phases in a fixed order.
#include <gtest/gtest.h>

#include <limits>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "tests/engine/EngineTestKit.h"

using namespace enginetest;

namespace {

// Checks the order of the phases within one frame by letting each phase leave a line in a shared
// log. The store wrapper and the updating component write through this pointer, while the probes
// and closures hold the log directly. The pointer must be set before the updating component runs
// and is cleared before the log goes away. A second test checks that an unusable time step leaves
// the clock's time and the pending timers where they were.
std::vector<std::string>* gLog = nullptr;

// The in-memory store, noting each end-of-frame commit.
class NotingStore : public eng::KeyValueStore {
  public:
    int getInt(const std::string& k, int d) const override { return inner_->getInt(k, d); }
    float getFloat(const std::string& k, float d) const override { return inner_->getFloat(k, d); }
    std::string getString(const std::string& k, const std::string& d) const override {
        return inner_->getString(k, d);
    }
    void setInt(const std::string& k, int v) override { inner_->setInt(k, v); }
    void setFloat(const std::string& k, float v) override { inner_->setFloat(k, v); }
    void setString(const std::string& k, const std::string& v) override { inner_->setString(k, v); }
    bool hasKey(const std::string& k) const override { return inner_->hasKey(k); }
    void deleteKey(const std::string& k) override { inner_->deleteKey(k); }
    void deleteAll() override { inner_->deleteAll(); }
    std::map<std::string, eng::StoreValue> contents() const override { return inner_->contents(); }
    void commit() override {
        // The pointer is null once the test has finished logging, so a commit after that is passed
        // on without a note.
        if (gLog) gLog->push_back("commit");
        inner_->commit();
    }

  private:
    std::unique_ptr<eng::KeyValueStore> inner_ = eng::makeMemoryStore();
};

// In its one effective Update it requests a destroy and a scene load together, so the log can show
// when the frame carries each of them out. It writes through gLog without a null check, so the log
// must be set while victim is.
class Updater : public eng::Component {
    ENG_COMPONENT(Updater, eng::Component)
  public:
    eng::Ref<eng::GameObject> victim;
    void Update(float) override {
        if (!victim) return;
        gLog->push_back("update");
        eng::destroy(victim.get());
        // Clearing the reference makes a later Update return at once, so the destroy and the load
        // are requested a single time.
        victim.reset();
        eng::world().loadScene("Next");
    }
};

TEST(FrameOrder, InputUpdateCallsTweensOverlapsDestroysLoadThenCommit) {
    std::vector<std::string> log;
    gLog = &log;
    eng::EngineConfig config;
    config.store = std::make_unique<NotingStore>();
    eng::Engine e(std::move(config));
    eng::world().registerScene("Next", [&](eng::World&) { log.push_back("scene built"); });

    eng::GameObject* pressed = eng::world().create("Pressed");
    pressed->add<eng::BoxCollider>();
    addProbe(pressed, log);
    eng::GameObject* area = eng::world().create("Area");
    // The overlap pair stands 4 units away, so the press at the origin reaches Pressed and neither
    // of these two.
    area->setPosition({4, 0, 0});
    area->add<eng::BoxCollider>()->overlapArea = true;
    eng::GameObject* visitor = eng::world().create("Visitor");
    visitor->setPosition({4, 0, 0});
    visitor->add<eng::BoxCollider>();
    addProbe(visitor, log);
    eng::GameObject* victim = eng::world().create("Victim");
    addProbe(victim, log);
    eng::world().create("Updater")->add<Updater>()->victim = victim;

    // The delay and the tween both last 0.1, the same as the single frame below, so both finish in
    // that frame and their order can be compared.
    eng::after(nullptr, 0.1f, [&] { log.push_back("delayed call"); });
    e.callbacks().post([&] { log.push_back("posted callback"); });
    eng::tweens().scale(pressed, {2, 2, 1}, 0.1f).onComplete([&] { log.push_back("tween done"); });
    eng::Vec2 s = e.camera().worldToScreen({0, 0, 0});
    e.input().press(s.x, s.y);

    e.frame(0.1f);
    // Cleared before the checks, so nothing that happens while the engine shuts down adds to the
    // log through this pointer.
    gLog = nullptr;
    // The filter compares the first word after the colon, or of the whole entry when there is no
    // colon. "Visitor:Enter Area" is matched by "Enter" and "delayed call" by "delayed". Victim is
    // destroyed first, by request; Pressed and Visitor follow when the scene is replaced, before
    // the new one is built.
    EXPECT_EQ(only(log, {"Down", "update", "delayed", "posted", "tween", "Enter", "OnDestroy",
                         "scene", "commit"}),
              (std::vector<std::string>{"Pressed:Down", "update", "delayed call", "posted callback",
                                        "tween done", "Visitor:Enter Area", "Victim:OnDestroy",
                                        "Pressed:OnDestroy", "Visitor:OnDestroy", "scene built",
                                        "commit"}));
}

}  // namespace

namespace {

TEST(FrameOrder, ABadFrameStepAdvancesNothing) {
    eng::Engine e;
    bool fired = false;
    eng::after(nullptr, 0.5f, [&] { fired = true; });
    for (float dt :
         {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        e.frame(dt);
    EXPECT_EQ(e.clock().time, 0.0);
    // The three bad steps still count as frames; just the time stands still.
    EXPECT_EQ(e.clock().frameCount, 3);
    EXPECT_FALSE(fired);
    // Thirty steps of 1/60 make up the whole half second, so the timer firing here shows that the
    // bad steps did not damage it.
    step(e, 30);
    EXPECT_TRUE(fired);
}

}  // namespace
