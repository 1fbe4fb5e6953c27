/*
 * Feeds an engine touches, back keys and scene loads drawn from one random generator, runs frames
 * after each event and stops at the first broken rule. The play loop carries two things between
 * events: whether a press is held and the last game time seen. Touch events get their point from
 * somewhere, and brokenRule then reads the saved counters, the clock and the live objects. The
 * draws share one sequence, so adding, removing or reordering one changes what a seed replays.
 */
#include "MonkeyKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>

#include "catalogue/SceneNames.h"
#include "engine/Collider.h"
#include "kitchen/Plate.h"
#include "level/Customer.h"
#include "level/CustomerPosition.h"
#include "progress/Preferences.h"
#include "scenes/Game.h"

namespace monkey {
namespace {

// What must hold whatever the player does; empty when it all does.
std::string brokenRule(eng::Engine& e, double& lastTime) {
    std::ostringstream why;
    // A negative value here is the sign of a counter that was overspent or wrapped past INT_MAX.
    for (const char* key :
         {"totalCoins", "totalGems", "totalXP", "subXP", "subXP2", "Ads_Play", "Ads_Play1"})
        if (Preferences::getInt(key) < 0) why << key << " is " << Preferences::getInt(key) << "; ";
    for (const char* key : {"Level_Locking", "t2Level_Locking"}) {
        const int v = Preferences::getInt(key);
        if (v < 1 || v > 40) why << key << " is " << v << "; ";
    }
    // The caller owns lastTime and it is updated on every check, so each event is compared with
    // the one before. Equal times pass, as a paused game does not advance.
    if (e.clock().time < lastTime)
        why << "game time went back from " << lastTime << " to " << e.clock().time << "; ";
    lastTime = e.clock().time;
    std::set<const CustomerPosition*> seats;
    e.world().forEachObject(
        [&](eng::GameObject* o) {
            if (auto* plate = o->get<Plate>()) {
                // One dish: a bread, a main item and at most two add-ons.
                eng::GameObject* items = plate->parentOfItems.get();
                size_t held = 0;
                // Children already marked as being destroyed are skipped, so a plate just emptied
                // and refilled is not counted as holding both dishes.
                for (size_t i = 0; items && i < items->childCount(); ++i)
                    held += items->child(i)->destroying() ? 0 : 1;
                if (held > 4 || plate->PlateItems.size() > 4)
                    why << o->path() << " holds " << held << " items; ";
            }
            if (auto* c = o->get<Customer>(); c && c->isWaiting) {
                if (c->numberofOrders > 3 || c->customerIds.size() > 3)
                    why << o->path() << " has " << c->customerIds.size() << " orders; ";
                // The insert fails when an earlier waiting customer already put the same seat in
                // the set. A customer without a seat is left out.
                if (const CustomerPosition* seat = c->customerPosition.get();
                    seat && !seats.insert(seat).second)
                    why << "two customers on " << seat->gameObject()->path() << "; ";
            }
        },
        false);
    return why.str();
}

// A point to touch: mostly somewhere the scene listens, now and then anywhere.
eng::Vec2 somewhere(eng::Engine& e, std::mt19937_64& random) {
    std::vector<eng::BoxCollider*> targets;
    e.world().forEachObject(
        [&](eng::GameObject* o) {
            for (auto* box : o->getAll<eng::BoxCollider>())
                if (box->isActiveAndEnabled()) targets.push_back(box);
        },
        false);
    // With any target present, three draws in four aim at a collider's centre; the rest, or a
    // scene with no enabled collider, fall through to a random screen point.
    if (!targets.empty() && random() % 4 != 0) {
        eng::Box b = targets[random() % targets.size()]->worldBox();
        return e.camera().worldToScreen({(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2, 0});
    }
    return {static_cast<float>(random() % eng::kReferenceScreenWidth),
            static_cast<float>(random() % eng::kReferenceScreenHeight)};
}

}  // namespace

long long fromEnvironment(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    // An empty variable counts as unset, and text that does not start with a number reads as 0,
    // not as the fallback.
    return text && *text ? std::atoll(text) : fallback;
}

void play(eng::Engine& e, long long events, uint64_t seed, const Hooks& hooks) {
    std::mt19937_64 random(seed);
    game::registerScenes(e.world());
    e.world().loadSceneNow(game::defaultStart().scene);
    constexpr float kFrame = 1.0f / 60;
    double lastTime = e.clock().time;
    bool pressed = false;
    std::set<std::string> visited;
    for (long long n = 0; n < events; ++n) {
        if (hooks.beforeEvent) hooks.beforeEvent(n);
        // With a press held, the draw gives 1% loads, 4% back keys, 40% new presses, 25% moves and
        // 30% releases. With none held, everything from 5 up becomes a press, so a move or release
        // never comes without one.
        const unsigned pick = random() % 100;
        if (pick < 1) {
            // Now and then straight to any scene, as the driver's load does.
            const std::string scene = game::kSceneList[random() % std::size(game::kSceneList)];
            // The level is chosen before the scene loads. The sum gives 1 to the highest unlocked
            // level, so that level must be at least 1 or the remainder divides by zero.
            if (game::isKitchen(scene))
                game::chooseLevel(
                    scene, 1 + static_cast<int>(random() % game::highestUnlockedLevel(scene)));
            e.world().loadSceneNow(scene);
            visited.insert(scene);
            pressed = false;
        } else if (pick < 5) {
            e.input().back();
        } else if (pick < 45 || !pressed) {
            const eng::Vec2 p = somewhere(e, random);
            // A held press is released at the new point first, so two presses never follow each
            // other within this branch.
            if (pressed) e.input().release(p.x, p.y);
            e.input().press(p.x, p.y);
            pressed = true;
        } else if (pick < 70) {
            const eng::Vec2 p = somewhere(e, random);
            e.input().move(p.x, p.y);
        } else {
            const eng::Vec2 p = somewhere(e, random);
            e.input().release(p.x, p.y);
            pressed = false;
        }
        // Mostly a frame, sometimes a few seconds of play.
        const int frames = random() % 10 == 0 ? 1 + static_cast<int>(random() % 300) : 1;
        for (int f = 0; f < frames; ++f) {
            const auto began = std::chrono::steady_clock::now();
            e.frame(kFrame);
            if (hooks.frameTook)
                hooks.frameTook(std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - began)
                                    .count());
        }
        // A quit request left by the event is cleared, so none is pending when the next one
        // begins.
        if (auto* device = dynamic_cast<eng::FakeDevice*>(&e.device()))
            device->quitRequested = false;
        visited.insert(e.world().activeSceneName());
        const std::string broken = brokenRule(e, lastTime);
        ASSERT_EQ(broken, "") << "event " << n << " of seed " << seed << " in "
                              << e.world().activeSceneName();
    }
    // Shorter runs skip this: at 1% direct loads, 10000 events give about 100 of them, enough to
    // expect every scene.
    if (events >= 10000) {
        EXPECT_EQ(visited.size(), std::size(game::kSceneList)) << "every scene had its turn";
    }
}

}  // namespace monkey
