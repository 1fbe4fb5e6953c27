// What the counter draws over what: guests walking in or out pass behind the seated ones (whose
// bubbles and bars are above every figure), and a served tick's pop stays inside its bubble.
#include <gtest/gtest.h>

#include <cmath>

#include "LevelTestKit.h"
#include "engine/Graphics.h"

namespace leveltest {
namespace {

// The world rectangle a graphic covers, taking its position as the centre and ignoring rotation.
// The absolute scale keeps a mirrored figure's box from turning inside out: size 2 by 4 at (1, 0)
// with scale (-0.5, 0.5) gives x from 0.5 to 1.5 and y from -1 to 1.
eng::Box drawn(const eng::GameObject& o, const eng::Graphic& g) {
    const eng::Vec3 p = o.position(), s = o.lossyScale();
    const float hw = g.size.x * std::fabs(s.x) / 2, hh = g.size.y * std::fabs(s.y) / 2;
    return {p.x - hw, p.y - hh, p.x + hw, p.y + hh};
}

TEST(CounterDrawing, WalkingGuestsPassBehindSeatedOnes) {
    LevelRun run("FoodTruck", 8);  // a full wave of four guests, replaced as they leave
    int crossings = 0;
    // Ninety seconds of play, with every walking and seated pair compared after each frame.
    for (int f = 0; f < 90 * 60; ++f) {
        run.frames(1);
        for (auto& wref : run.counter().customers) {
            Customer* walker = wref.get();
            // Sent but not waiting means on the way in or out. Figures resting in the pool are
            // skipped.
            if (!walker || !walker->isSent || walker->isWaiting) continue;
            auto* wp = walker->gameObject()->get<eng::SpriteRenderer>();
            for (auto& sref : run.counter().customers) {
                Customer* seated = sref.get();
                if (!seated || !seated->isWaiting) continue;
                auto* sp = seated->gameObject()->get<eng::SpriteRenderer>();
                if (!drawn(*walker->gameObject(), *wp).overlaps(drawn(*seated->gameObject(), *sp)))
                    continue;
                ++crossings;
                // Sorting orders are compared within one layer, so the layers must agree before
                // the next check means anything.
                ASSERT_EQ(wp->sortingLayer, sp->sortingLayer);
                ASSERT_LT(wp->sortingOrder, sp->sortingOrder)
                    << walker->gameObject()->name << " walks over " << seated->gameObject()->name
                    << " at " << run.time();
            }
        }
    }
    // Without a single overlap the assertions above would never have run and the test would pass
    // without proving anything.
    EXPECT_GT(crossings, 0) << "some guest walked past a seated one";
}

TEST(CounterDrawing, AServedTickPopsInsideItsBubble) {
    LevelOptions o;
    // Patience is stated for three orders, and a guest with one gets a third of it: 600 / 3 = 200
    // s, longer than the 120 s level. No guest therefore leaves before being served.
    o.levelFile =
        oneLevel(120, 600, 0, R"([["T1_C1"], ["T1_C1", "T1_A1"], ["T1_C1", "T1_A1", "T1_A1"]])");
    LevelRun run(std::move(o));
    for (size_t guest = 0; guest < 3; ++guest) {
        // Each guest comes once the one before has been served and gone.
        ASSERT_TRUE(run.stepUntil(
            [&] {
                Customer* c = run.seated(0);
                // The order count tells the next guest from the one just served, who may still be
                // listed at the counter.
                return c && c->isWaiting && c->numberofOrders == static_cast<int>(guest) + 1;
            },
            40));
        Customer* c = run.seated(0);
        eng::GameObject* bubble = c->OrderParent.get();
        bool ticked = false;
        for (int f = 0; f < 120; ++f) {
            // All dishes are handed over before the first watched frame, and 120 frames then cover
            // two seconds of the pop. The third guest gets one T1_C1 and two T1_A1, matching the
            // order list.
            if (f == 0)
                for (int k = 0; k <= static_cast<int>(guest); ++k)
                    run.serve(k == 0 ? "T1_C1" : "T1_A1");
            run.frames(1);
            const eng::Box outer = drawn(*bubble, *bubble->get<eng::SpriteRenderer>());
            for (size_t s = 0; s < bubble->childCount(); ++s) {
                eng::GameObject* slot = bubble->child(s);
                // The tick is the slot's last child, so anything added to a slot must go before
                // it. A slot without children would make this index wrap around.
                eng::GameObject* tick = slot->child(slot->childCount() - 1);
                if (!tick->activeInHierarchy()) continue;
                ticked = true;
                const eng::Box b = drawn(*tick, *tick->get<eng::SpriteRenderer>());
                EXPECT_TRUE(b.minX >= outer.minX && b.maxX <= outer.maxX && b.minY >= outer.minY &&
                            b.maxY <= outer.maxY)
                    << "guest with " << guest + 1 << " orders";
            }
        }
        // Shows that a tick did appear, since inactive ones are skipped above.
        EXPECT_TRUE(ticked) << guest;
    }
}

TEST(CounterDrawing, EachRestaurantSeatsGuestsOfItsOwnLook) {
    for (const char* scene : {"FoodTruck", "Table2New"}) {
        LevelRun run(scene, 2);
        const bool steakhouse = std::string(scene) == "Table2New";
        for (auto& ref : run.counter().customers) {
            Customer* c = ref.get();
            ASSERT_EQ(c->looks.size(), 2u);
            // Searching backwards from position 0 can match there alone, which makes this a
            // starts-with test. Comparing it with the flag also demands that the food truck's
            // guests lack the prefix.
            EXPECT_EQ(c->looks[0].rfind("customer_t2_", 0) == 0, steakhouse) << c->looks[0];
            for (const std::string& look : c->looks)
                EXPECT_TRUE(run.engine().resources().pictureExists(look)) << look;
        }
    }
}

}  // namespace
}  // namespace leveltest
