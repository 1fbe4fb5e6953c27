// What the kitchens show, beyond what the game keeps: the shade under the level's panels, the
// locked dessert tray and a burnt item left without a countdown.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/DrawList.h"
#include "engine/Graphics.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Stove.h"
#include "level/OtherUI.h"
#include "level/TableUIManager.h"
#include "level/Table_Manager.h"
#include "tests/kitchen/FirstKitchen.h"

namespace kitchentest {
namespace {

// Runs the real kitchen scenes by taps and timed steps, then reads what is on show: whether the
// backdrop image is enabled, which pictures the frame's draw list holds near a stove, and which
// sprite the dessert tray carries. The fixture's helpers only read state. The tests therefore step
// after an action before they ask, so that the answer belongs to a later frame.
class KitchenLooks : public FirstKitchen {
  protected:
    bool shaded() {
        auto* shade = comp<eng::Image>("Backdrop");
        // A null Backdrop reads as not shaded, so it is the EXPECT_TRUE checks that prove the
        // image is there at all.
        return shade && shade->enabled();
    }
    // Countdown pictures (rings and their grey tracks) drawn this frame within a stove's area.
    int countdownsDrawnOn(const std::string& stoveName) {
        const eng::Vec3 at = this->at("Kitchen/" + stoveName)->position();
        int n = 0;
        // rfind with position 0 can match only at the start of the name, so this is a prefix test.
        // The box is strict: a ring 0.99 units from the stove counts, one exactly 1 unit away does
        // not.
        for (const eng::DrawItem& item : engine_->drawList().items)
            n += item.picture.rfind("ring_", 0) == 0 && std::abs(item.x - at.x) < 1 &&
                 std::abs(item.y - at.y) < 1;
        return n;
    }
};

TEST_F(KitchenLooks, TheKitchenIsShadedWhileAPanelIsUpAndOnlyThen) {
    openWith({});
    step(0.1f);
    EXPECT_FALSE(shaded()) << "the kitchen is in play";
    tap("HUD/PauseButton");
    step(0.1f);
    EXPECT_TRUE(shaded());
    tap("Panels/PausePanel/ResumeButton");
    step(0.1f);
    EXPECT_FALSE(shaded());
    table()->tableUIManager.get()->LoseLevel();
    step(0.1f);
    EXPECT_TRUE(shaded()) << "with time stopped by the loss";
}

TEST_F(KitchenLooks, ABurntItemLiesUnderNoCountdown) {
    openWith({});
    tap("Kitchen/BurgerPatty");
    Stove* s = stove("BurgerStove1");
    step(1);
    EXPECT_EQ(countdownsDrawnOn("BurgerStove1"), 2) << "the ring over its track";
    // This comes on top of the second already stepped, which leaves about a second of margin past
    // the end of burning.
    step(s->cookingTime + s->burningTime);
    ASSERT_TRUE(onStove("BurgerStove1")->isBurned);
    EXPECT_EQ(countdownsDrawnOn("BurgerStove1"), 0);
}

struct TrayCase {
    int cakeLock;
    const char* look;
};

class DessertTrayLooks : public KitchenScene, public ::testing::WithParamInterface<TrayCase> {};

TEST_P(DessertTrayLooks, ShowsWhetherItIsOpen) {
    const TrayCase& c = GetParam();
    open("FoodTruck", 2, [&c] {
        finishTutorials();
        setKeys({{"cakeLock", c.cakeLock}});
    });
    EXPECT_EQ(comp<eng::SpriteRenderer>("Kitchen/DessertMaker")->sprite, c.look);
}

// The flag reads the other way round from its name: 0 is the locked tray and 1 the open one.
INSTANTIATE_TEST_SUITE_P(Lock, DessertTrayLooks,
                         ::testing::Values(TrayCase{0, "dessert_tray_locked"},
                                           TrayCase{1, "dessert_tray"}),
                         [](const auto& info) {
                             return std::string(info.param.cakeLock ? "Open" : "Locked");
                         });

}  // namespace
}  // namespace kitchentest
