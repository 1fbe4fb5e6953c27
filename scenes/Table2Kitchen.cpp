// The second restaurant's stations: the three steak plates over the three steak stoves, the
// three tikka (BBQ) plates over the tikka stoves, each dish's trays in the row below, and the
// dustbin right of the stoves. There is no steamer here. Everything right of x = 2.6 belongs to
// the ready stations.
#include <array>

#include "kitchen/T2BBQ.h"
#include "kitchen/T2BBQPlate.h"
#include "kitchen/T2BBQSalad.h"
#include "kitchen/T2BBQSause.h"
#include "kitchen/T2BBQStove.h"
#include "kitchen/T2Steak.h"
#include "kitchen/T2SteakPlate.h"
#include "kitchen/T2SteakSalad.h"
#include "kitchen/T2SteakSause.h"
#include "kitchen/T2SteakStove.h"
#include "scenes/KitchenLayout.h"
#include "scenes/KitchenStations.h"

namespace game {
namespace {

using namespace kitchen;

// Columns are 1.4 apart without a break between the dishes: -3.95 + 1.4 = -2.55. A dish's plate,
// stove and tray in one column share the same x, so moving an entry moves all three.
constexpr std::array<float, 3> kSteakX{-6.75f, -5.35f, -3.95f};
constexpr std::array<float, 3> kBbqX{-2.55f, -1.15f, 0.25f};
constexpr float kPlateY = -0.5f;
constexpr float kStoveY = -1.8f;
constexpr float kTrayY = -3.2f;
// One more 1.4 step after the last tikka column, 0.25 + 1.4 = 1.65, on the stoves' row.
constexpr eng::Vec3 kDustBinAt{1.65f, -1.8f, 0};

// Names count from 1 but the index passed on counts from 0, so SteakPlate1 gets 0.
// buildTable2Tutorial finds plates by class and picks the lowest platenumber.
void plates(eng::World& w, KitchenRefs& refs) {
    const char* steak[] = {"SteakPlate1", "SteakPlate2", "SteakPlate3"};
    const char* bbq[] = {"BBQPlate1", "BBQPlate2", "BBQPlate3"};
    for (int i = 0; i < 3; ++i)
        addPlate<T2SteakPlate>(w, refs, {steak[i], {kSteakX[i], kPlateY, 0}, "plate_steak", i});
    for (int i = 0; i < 3; ++i)
        addPlate<T2BBQPlate>(w, refs, {bbq[i], {kBbqX[i], kPlateY, 0}, "plate_bbq", i});
}

// Same numbering as the plates, so stove i stands directly below plate i, 1.3 lower.
void stoves(eng::World& w, KitchenRefs& refs) {
    const char* steak[] = {"SteakStove1", "SteakStove2", "SteakStove3"};
    const char* bbq[] = {"BBQStove1", "BBQStove2", "BBQStove3"};
    for (int i = 0; i < 3; ++i)
        addStove<T2SteakStove>(w, refs,
                               {steak[i], {kSteakX[i], kStoveY, 0}, "stove_steak", i, true});
    for (int i = 0; i < 3; ++i)
        addStove<T2BBQStove>(w, refs, {bbq[i], {kBbqX[i], kStoveY, 0}, "stove_bbq", i, true});
}

// Each dish fills its three columns in the same order: the raw item, then the salad, then the
// sauce. Salads use kAddOnOrder and sauces kSauceOrder, the same for both dishes. The tutorial
// looks these classes up by name, and gets a null entry for one that is not in the scene.
void dispensers(eng::World& w, KitchenRefs& refs) {
    addCookingItem<T2Steak>(
        w, refs, {"T2Steak", {kSteakX[0], kTrayY, 0}, "tray_t2Steak", "t2Steak", true, false},
        "t2Steak", "t2Steak");
    addAddOn<T2SteakSalad>(
        w, refs,
        {"T2SteakSalad", {kSteakX[1], kTrayY, 0}, "tray_t2SteakSalad", "t2SteakSalad", false, true},
        {kAddOnOrder, "t2SteakSalad", nullptr, true, true});
    addAddOn<T2SteakSause>(
        w, refs,
        {"T2SteakSause", {kSteakX[2], kTrayY, 0}, "tray_t2SteakSause", "t2SteakSause", false, true},
        {kSauceOrder, "t2SteakSause", nullptr, true, true});
    addCookingItem<T2BBQ>(w, refs,
                          {"T2BBQ", {kBbqX[0], kTrayY, 0}, "tray_t2BBQ", "t2BBQ", true, false},
                          "t2BBQ", "t2BBQ");
    addAddOn<T2BBQSalad>(
        w, refs,
        {"T2BBQSalad", {kBbqX[1], kTrayY, 0}, "tray_t2BBQSalad", "t2BBQSalad", false, true},
        {kAddOnOrder, "t2BBQSalad", nullptr, true, true});
    addAddOn<T2BBQSause>(
        w, refs,
        {"T2BBQSause", {kBbqX[2], kTrayY, 0}, "tray_t2BBQSause", "t2BBQSause", false, true},
        {kSauceOrder, "t2BBQSause", nullptr, true, true});
}

}  // namespace

// Reuses a kitchen object already in refs and creates one otherwise, so refs.kitchen is set before
// the helpers that take refs run. The managers come before the stations; keep that order.
void buildTable2Kitchen(eng::World& w, KitchenRefs& refs) {
    if (!refs.kitchen) refs.kitchen = w.create("Kitchen");
    buildManagers(w, refs);
    plates(w, refs);
    stoves(w, refs);
    dispensers(w, refs);
    buildDustBin(w, refs, kDustBinAt);
}

}  // namespace game
