// Cost of one engine frame and of one draw-list build in a kitchen-sized world.
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"

namespace {

constexpr int kGroups = 100;  // each a root with two children and two grandchildren: 500 objects
// Tween i uses object 2i + 1, so the highest index is 399, within the 500 objects, and no object
// gets two tweens.
constexpr int kTweens = 200;
// Call i belongs to object 5i. Five objects are created per group, so these are the group roots,
// up to index 495.
constexpr int kCalls = 100;

// A steady world: every tween loops forever and every delayed call schedules its successor, so
// each frame does the same amount of work however long the benchmark runs.
struct KitchenWorld {
    eng::Engine engine;
    std::vector<eng::GameObject*> objects;

    KitchenWorld() {
        eng::World& w = engine.world();
        w.setSortingLayers({"Back", "Default", "Front"});
        const char* layers[] = {"Back", "Default", "Front"};
        for (int g = 0; g < kGroups; ++g) {
            // Layers rotate so that parents and children often sort apart: in group 0 the root and
            // first child are in Back, the first ring and second child in Default, and the second
            // ring in Front.
            eng::GameObject* root = add(w, "Station", nullptr, layers[g % 3], g);
            root->localPosition = {-7 + 0.14f * g, -4 + 0.08f * g, 0};
            for (int c = 0; c < 2; ++c) {
                eng::GameObject* child = add(w, "Item", root, layers[(g + c) % 3], c);
                child->localPosition = {0.3f * c, 0.2f, 0};
                child->localScale = {0.8f, 0.8f, 1};
                add(w, "Ring", child, layers[(g + c + 1) % 3], 1)->localRotation = 15;
            }
        }
        for (int i = 0; i < kTweens; ++i) {
            eng::GameObject* o = objects[static_cast<size_t>(i) * 2 + 1];
            // Moves last 3 to 7 seconds and scalings 2, so the tweens don't all turn round on the
            // same frame.
            if (i % 2 == 0)
                engine.tweens()
                    .localMove(o, {1, 1, 0}, 3 + i % 5)
                    .setLoops(-1, eng::LoopType::Yoyo);
            else
                engine.tweens().scale(o, {1.2f, 1.2f, 1}, 2).setLoops(-1, eng::LoopType::Yoyo);
        }
        // First delays run from 0.5 to 1.49 seconds, which spreads the calls over many frames
        // instead of firing them together.
        for (int i = 0; i < kCalls; ++i)
            reschedule(objects[static_cast<size_t>(i) * 5], 0.5f + 0.01f * i);
        // One frame runs here so that first-frame work stays out of the timed loops.
        engine.frame(1.0f / 60);
    }

    eng::GameObject* add(eng::World& w, const char* name, eng::GameObject* parent,
                         const char* layer, int order) {
        eng::GameObject* o = w.create(name, parent);
        auto* sr = o->add<eng::SpriteRenderer>();
        sr->sprite = name;
        sr->sortingLayer = layer;
        sr->sortingOrder = order;
        // Creation order matters: the constructor picks tween targets and call owners by index in
        // this list.
        objects.push_back(o);
        return o;
    }

    void reschedule(eng::GameObject* owner, float delay) {
        // The callback books the next call with the same delay, keeping the number of pending
        // calls steady. It captures this, so the world must stay at one address while calls are
        // pending.
        engine.scheduler().after(owner, delay, [this, owner, delay] { reschedule(owner, delay); });
    }
};

void BM_Frame(benchmark::State& state) {
    KitchenWorld world;
    for (auto _ : state) world.engine.frame(1.0f / 60);
    // Read after the loop, these counts show whether the load held steady at the intended number
    // of tweens and calls.
    state.counters["tweens"] = static_cast<double>(world.engine.tweens().size());
    state.counters["calls"] = static_cast<double>(world.engine.scheduler().size());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

void BM_FrameDrawList(benchmark::State& state) {
    KitchenWorld world;
    size_t items = 0;
    // No engine frame runs between iterations, so each one asks for the list of an unchanged
    // world; DoNotOptimize keeps the result in use.
    for (auto _ : state) {
        const eng::DrawList& list = world.engine.drawList();
        items = list.items.size();
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_FrameDrawList)->Unit(benchmark::kMicrosecond);

// Overlap areas all touching each other and staying so: every frame finds every pair again.
void BM_FrameCrowdedAreas(benchmark::State& state) {
    eng::Engine engine;
    const int areas = static_cast<int>(state.range(0));
    for (int i = 0; i < areas; ++i) {
        eng::GameObject* o = engine.world().create("Area");
        // With 64 areas the offsets reach only 0.63 across and 0.12 up, far less than the box size
        // of 2, so all 2016 pairs overlap.
        o->localPosition = {0.01f * i, 0.02f * (i % 7), 0};
        auto* box = o->add<eng::BoxCollider>();
        box->size = {2, 2};
        box->overlapArea = true;
    }
    // The overlaps are first met in this untimed frame, leaving the loop to measure pairs that
    // already touch.
    engine.frame(1.0f / 60);
    for (auto _ : state) engine.frame(1.0f / 60);
}
BENCHMARK(BM_FrameCrowdedAreas)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
