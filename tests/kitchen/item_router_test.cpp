// The kitchen hands every released item to the router by what the item is; stations take part
// by registering, so a station the level has never heard of still gets its items. Built from
// kitchen classes alone: nothing of the level is needed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/World.h"
#include "kitchen/CookingItem.h"
#include "kitchen/ItemRouter.h"
#include "kitchen/OrderServing.h"
#include "kitchen/PlateAddOn.h"

namespace {

// The log shared by all Grill stations: entries stand in the order the calls came, so a comparison
// with it checks both who took an item and in which order. It lives outside the fixture and
// outlasts a test, which is why SetUp empties it.
std::vector<std::string> taken;

// Fills the level's part with the least that will do: penalties are summed, coins never run out
// and the two starting hooks do nothing, so routing can run without a scene.
class CountingRouter : public ItemRouter {
    ENG_COMPONENT(CountingRouter, ItemRouter)
  public:
    int removed = 0;
    void RemoveReward(int price) override { removed += price; }
    bool outOfCoins() const override { return false; }
    void Level4Starting() override {}
    void t2Level4Starting() override {}
};

// A station type of its own, unknown to the game's level.
class Grill : public eng::Component {
    ENG_COMPONENT(Grill, eng::Component)
  public:
    // Writes the station's name, a space and the item's name, as in "Stove raw". The item itself
    // is left as it was.
    void Take(eng::GameObject* item) { taken.push_back(gameObject()->name + " " + item->name); }
};

// The four flags decide which components item() puts on the object; expected holds the log entries
// in calling order, and an empty list means that no station may take it.
struct Case {
    const char* item;
    bool cooked, burned, addOn, serving;
    std::vector<std::string> expected;
};

class Router : public ::testing::Test {
  protected:
    // The order of these members matters: w is taken from engine and router is created through w,
    // so engine has to be constructed first.
    eng::Engine engine;
    eng::World& w = engine.world();
    CountingRouter* router = w.create("Router")->add<CountingRouter>();

    // Registers the station under one kind with Take as its handler. The pointer is returned for a
    // test that wants to destroy the station later.
    Grill* station(const char* name, ItemKind kind) {
        Grill* g = w.create(name)->add<Grill>();
        router->addStation(kind, g, &Grill::Take);
        return g;
    }
    eng::GameObject* item(const Case& c) {
        eng::GameObject* o = w.create(c.item);
        if (c.addOn) o->add<PlateAddOn>();
        if (c.serving) o->add<OrderServing>();
        // An object with no flag set still gets a CookingItem, neither cooked nor burned, which
        // makes it raw. An add-on or a serving gets one only if it is also cooked or burned, so
        // "cheese" carries PlateAddOn alone.
        if (c.cooked || c.burned || !(c.addOn || c.serving)) {
            auto* cooking = o->add<CookingItem>();
            cooking->isCooked = c.cooked;
            cooking->isBurned = c.burned;
        }
        return o;
    }
    void SetUp() override {
        taken.clear();
        station("Stove", ItemKind::Uncooked);
        // Two stations share the kind Cooked on purpose: Plate registers before Steamer, and the
        // test of the order relies on that.
        station("Plate", ItemKind::Cooked);
        station("Steamer", ItemKind::Cooked);
        station("Topping", ItemKind::AddOn);
        station("Guest", ItemKind::Serving);
        station("Bin", ItemKind::Trash);
        station("Holder", ItemKind::Made);
    }
};

TEST_F(Router, EachItemReachesTheStationsOfItsKindInTheOrderTheyRegistered) {
    const std::vector<Case> cases = {
        {"raw", false, false, false, false, {"Stove raw"}},
        {"done", true, false, false, false, {"Plate done", "Steamer done"}},
        {"burnt", true, true, false, false, {"Bin burnt"}},
        {"cheese", false, false, true, false, {"Topping cheese"}},
        {"order", false, false, false, true, {"Guest order"}},
        // Burned before it was ever cooked: no station takes such a thing.
        {"odd", false, true, false, false, {}},
    };
    for (const Case& c : cases) {
        // All cases run in one fixture, so entries of the case before would otherwise be counted
        // in this one.
        taken.clear();
        router->Item_Received(item(c));
        EXPECT_EQ(taken, c.expected) << c.item;
    }
}

// The coffee is a bare object without any kitchen component, so reaching the holder cannot depend
// on what it carries. The cheese must leave no entry at all, which the comparison of the whole log
// shows.
TEST_F(Router, MadeItemsGoToHoldersAndOnlyFinishedOrdersGoToTheBin) {
    router->sendItemsOnHolders(w.create("coffee"));
    router->IteminTrash(item({"order", false, false, false, true, {}}));
    router->IteminTrash(item({"cheese", false, false, true, false, {}}));
    EXPECT_EQ(taken, (std::vector<std::string>{"Holder coffee", "Bin order"}));
}

TEST_F(Router, ANewStationTypeTakesItsKindAndAGoneStationIsPassedOver) {
    Grill* grill = station("Grill", ItemKind::Uncooked);
    router->Item_Received(item({"raw", false, false, false, false, {}}));
    EXPECT_EQ(taken, (std::vector<std::string>{"Stove raw", "Grill raw"}));

    taken.clear();
    eng::destroy(grill->gameObject());
    // Destruction is completed by a frame, so one of zero length is run before the next item is
    // routed.
    engine.frame(0);
    router->Item_Received(item({"raw2", false, false, false, false, {}}));
    EXPECT_EQ(taken, (std::vector<std::string>{"Stove raw2"}));
}

}  // namespace
