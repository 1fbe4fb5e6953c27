// Every touch area of a fully unlocked kitchen lies over the picture it belongs to: a tap on
// what the player sees reaches it, and no area answers for a picture it does not carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "engine/Collider.h"
#include "engine/Graphics.h"
#include "engine/Input.h"
#include "kitchen/Cup.h"
#include "kitchen/LockedAnswer.h"
#include "level/Customer.h"
#include "progress/PreferenceKeys.h"
#include "progress/Preferences.h"
#include "tests/kitchen/KitchenSteps.h"

namespace kitchentest {
namespace {

// A pixel of the 1200x800 view, in world units.
constexpr float kPixel = 10.0f / 800.0f;

void unlockEverything() {
#define COUNTER_RUSH_OPEN_KEY(key, def) Preferences::setInt(#key, openValue(#key));
    auto openValue = [](const std::string& key) {
        return key.size() > 6 && key.compare(key.size() - 6, 6, "update") == 0 ? 2 : 1;
    };
    COUNTER_RUSH_T1_LOCK_KEYS(COUNTER_RUSH_OPEN_KEY)
    COUNTER_RUSH_T2_LOCK_KEYS(COUNTER_RUSH_OPEN_KEY)
#undef COUNTER_RUSH_OPEN_KEY
}

std::string describe(const eng::Box& b) {
    std::ostringstream s;
    s << "[" << b.minX << ", " << b.minY << " .. " << b.maxX << ", " << b.maxY << "]";
    return s.str();
}

eng::Box drawnBox(const eng::GameObject& o, const eng::SpriteRenderer& picture) {
    eng::Vec3 p = o.position();
    eng::Vec3 s = o.lossyScale();
    float hw = picture.size.x * std::fabs(s.x) / 2, hh = picture.size.y * std::fabs(s.y) / 2;
    return {p.x - hw, p.y - hh, p.x + hw, p.y + hh};
}

eng::Box unite(const eng::Box& a, const eng::Box& b) {
    return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX),
            std::max(a.maxY, b.maxY)};
}

bool covers(const eng::Box& area, const eng::Box& picture) {
    return area.minX <= picture.minX + kPixel && area.minY <= picture.minY + kPixel &&
           area.maxX >= picture.maxX - kPixel && area.maxY >= picture.maxY - kPixel;
}

class TouchAreas : public KitchenPlay, public ::testing::WithParamInterface<const char*> {
  protected:
    void openUnlocked() {
        open(GetParam(), 2, [] {
            finishTutorials();
            unlockUpTo(1, 40);
            unlockUpTo(2, 40);
            unlockEverything();
        });
        pastTargetPanel();
        step(8);  // the drink machines have filled their cups
    }

    // Checks every touch area under the kitchen; returns how many were checked.
    int checkAreas() {
        int checked = 0;
        for (eng::BoxCollider* box : engine_->world().findAll<eng::BoxCollider>(false)) {
            eng::GameObject* o = box->gameObject();
            if (box->overlapArea || !box->enabled() || !o->activeInHierarchy()) continue;
            auto* picture = o->get<eng::SpriteRenderer>();
            if (!picture || !picture->enabled() || picture->sprite.empty()) continue;
            if (!under(o, "Kitchen")) continue;
            ++checked;
            const eng::Box area = box->worldBox(), drawn = drawnBox(*o, *picture);
            EXPECT_TRUE(covers(area, drawn)) << path(o) << " (" << picture->sprite << "): touch "
                                             << describe(area) << ", drawn " << describe(drawn);
            // No further than the picture, or the station it lies on.
            eng::Box reach = drawn;
            if (auto* holder = o->parent() ? o->parent()->get<eng::SpriteRenderer>() : nullptr)
                reach = unite(reach, drawnBox(*o->parent(), *holder));
            EXPECT_TRUE(covers(reach, area))
                << path(o) << ": touch " << describe(area) << " reaches past " << describe(reach);
        }
        return checked;
    }

    static bool under(const eng::GameObject* o, const std::string& name) {
        for (; o; o = o->parent())
            if (o->name == name) return true;
        return false;
    }
    static std::string path(const eng::GameObject* o) {
        std::string p = o->name;
        for (o = o->parent(); o; o = o->parent()) p = o->name + "/" + p;
        return p;
    }
    eng::GameObject* hitAt(eng::Vec3 world) {
        eng::Vec2 screen = engine_->camera().worldToScreen(world);
        return eng::Input::hitTest(engine_->world(), engine_->camera(), screen.x, screen.y);
    }
};

TEST_P(TouchAreas, EachCoversItsPictureAndNoMore) {
    openUnlocked();
    EXPECT_GT(checkAreas(), 15);
    EXPECT_TRUE(engine_->world().findAll<LockedAnswer>(true).empty()) << "nothing is locked";
}

TEST_P(TouchAreas, AnItemCookingOrWarmingKeepsAreaAndPictureTogether) {
    openUnlocked();
    // Raw items on every stove, the dishes growing on the plates.
    for (eng::BoxCollider* box : engine_->world().findAll<eng::BoxCollider>(false)) {
        eng::GameObject* o = box->gameObject();
        if (!box->overlapArea && box->enabled() && o->parent() && o->parent()->name == "Kitchen")
            tap(o);
    }
    step(0.5f);
    EXPECT_GT(checkAreas(), 15);
}

// A drink is served whether the player taps the cup or the machine that fills it.
TEST_P(TouchAreas, ADrinkMachineAnswersForItsCup) {
    openUnlocked();
    int machines = 0;
    for (Cup* cup : engine_->world().findAll<Cup>(false)) {
        eng::GameObject* machine = cup->gameObject()->parent();
        auto* look = machine->get<eng::SpriteRenderer>();
        ASSERT_NE(look, nullptr) << path(machine);
        ++machines;
        const eng::Box m = drawnBox(*machine, *look);
        const float midX = (m.minX + m.maxX) / 2, height = m.maxY - m.minY;
        EXPECT_EQ(hitAt({midX, m.maxY - 0.2f * height, 0}), cup->gameObject()) << path(machine);
        EXPECT_EQ(hitAt(cup->gameObject()->position()), cup->gameObject()) << path(machine);
    }
    EXPECT_GE(machines, 3);

    // A tap on the top of the first machine serves its drink to the guest who ordered it.
    Cup* cup = engine_->world().findAll<Cup>(false).front();
    Customer* guest = seat({cup->ItemId.c_str()});
    eng::GameObject* machine = cup->gameObject()->parent();
    const eng::Box m = drawnBox(*machine, *machine->get<eng::SpriteRenderer>());
    eng::Vec2 top = engine_->camera().worldToScreen(
        {(m.minX + m.maxX) / 2, m.maxY - 0.2f * (m.maxY - m.minY), 0});
    engine_->input().press(top.x, top.y);
    engine_->input().release(top.x, top.y);
    step(2.5f);
    EXPECT_TRUE(guest->customerIds.empty()) << "served from a tap on " << path(machine);
}

// An area that only watches for items (a warmer waiting for a sausage on the grill above it,
// a guest at the counter) never takes a tap meant for the picture under it.
TEST_P(TouchAreas, WatchingAreasTakeNoTaps) {
    openUnlocked();
    seat({std::string(GetParam()) == "FoodTruck" ? "T1_C1" : "T2_J1"});
    int watching = 0;
    for (eng::BoxCollider* box : engine_->world().findAll<eng::BoxCollider>(false)) {
        if (!box->overlapArea || !box->enabled()) continue;
        ++watching;
        const eng::Box b = box->worldBox();
        EXPECT_NE(hitAt({(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2, 0}), box->gameObject())
            << path(box->gameObject());
    }
    EXPECT_GE(watching, std::string(GetParam()) == "FoodTruck" ? 4 : 1);
}

// On a phone held sideways (844 x 390 CSS pixels, the view 585 x 390) every target a finger can
// reach answers across a fingertip, measured from its middle outwards as a finger meets it,
// but where it is packed closer than that to a neighbour, which then takes the nearer presses.
TEST_P(TouchAreas, EveryTargetTakesAFingertipOnAPhone) {
    openUnlocked();
    engine_->camera().setScreenSize(585, 390);
    int measured = 0;
    for (eng::BoxCollider* box : engine_->world().findAll<eng::BoxCollider>(false)) {
        eng::GameObject* o = box->gameObject();
        if (box->overlapArea || !box->enabled() || !o->activeInHierarchy()) continue;
        const auto span =
            eng::Input::span(engine_->world(), engine_->camera(), *o, box->worldBox());
        if (!span) continue;  // under another target, out of a finger's reach
        ++measured;
        const std::string size =
            std::to_string(span->across) + " x " + std::to_string(span->down) + " px";
        EXPECT_TRUE(span->across >= eng::Input::kLeastTouchPx || span->crowdedAcross)
            << path(o) << ": " << size;
        EXPECT_TRUE(span->down >= eng::Input::kLeastTouchPx || span->crowdedDown)
            << path(o) << ": " << size;
    }
    EXPECT_GT(measured, 15);
}

INSTANTIATE_TEST_SUITE_P(Kitchens, TouchAreas, ::testing::Values("FoodTruck", "Table2New"));

}  // namespace
}  // namespace kitchentest
