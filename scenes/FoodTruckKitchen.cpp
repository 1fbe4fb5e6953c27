// The first restaurant's stations. Columns: the three burger plates stand over the three burger
// stoves, the three hot-dog plates over the hot-dog stoves, and under each hot-dog stove its
// steamer. The ingredient trays fill the two bottom rows; the dustbin stands right of the
// stoves. Everything right of x = 2.6 belongs to the ready stations.
#include <array>

#include "kitchen/BPattyStoves.h"
#include "kitchen/BurgerBread.h"
#include "kitchen/BurgerPatty.h"
#include "kitchen/BurgerPlate.h"
#include "kitchen/Cheese.h"
#include "kitchen/HPattyStoves.h"
#include "kitchen/HotBread.h"
#include "kitchen/HotPatty.h"
#include "kitchen/HotPlate.h"
#include "kitchen/Mustard.h"
#include "kitchen/Salad.h"
#include "kitchen/Sause.h"
#include "kitchen/StoveRow.h"
#include "scenes/KitchenLayout.h"
#include "scenes/KitchenStations.h"

namespace game {
namespace {

using namespace kitchen;

constexpr std::array<float, 3> kBurgerX{-6.8f, -5.5f, -4.2f};
constexpr std::array<float, 3> kHotDogX{-2.7f, -1.4f, -0.1f};
constexpr float kPlateY = -0.45f;
constexpr float kStoveY = -1.75f;
constexpr float kSteamerY = -3.0f;
constexpr float kTrayY = -3.0f;
constexpr float kLowTrayY = -4.2f;
constexpr eng::Vec3 kDustBinAt{1.55f, -1.75f, 0};

void plates(eng::World& w, KitchenRefs& refs) {
    const char* burger[] = {"BurgerPlate1", "BurgerPlate2", "BurgerPlate3"};
    const char* hotDog[] = {"HotPlate1", "HotPlate2", "HotPlate3"};
    for (int i = 0; i < 3; ++i)
        addPlate<BurgerPlate>(w, refs, {burger[i], {kBurgerX[i], kPlateY, 0}, "plate_burger", i});
    for (int i = 0; i < 3; ++i)
        addPlate<HotPlate>(w, refs, {hotDog[i], {kHotDogX[i], kPlateY, 0}, "plate_hotdog", i});
}

void stovesAndSteamers(eng::World& w, KitchenRefs& refs) {
    const char* burger[] = {"BurgerStove1", "BurgerStove2", "BurgerStove3"};
    const char* hotDog[] = {"HotDogStove1", "HotDogStove2", "HotDogStove3"};
    const char* steamer[] = {"Steamer1", "Steamer2", "Steamer3"};
    for (int i = 0; i < 3; ++i)
        addStove<BPattyStoves>(w, refs,
                               {burger[i], {kBurgerX[i], kStoveY, 0}, "stove_burger", i, false});
    eng::Vec2 landing = findStoveRow("HPattyStoves")->landing;
    for (int i = 0; i < 3; ++i) {
        eng::Vec3 stoveAt{kHotDogX[i], kStoveY, 0};
        addStove<HPattyStoves>(w, refs, {hotDog[i], stoveAt, "stove_hotdog", i, false});
        // The steamer watches the spot where a sausage lies on the stove above it, so a cooked
        // sausage that no hot-dog plate takes is parked below its own stove.
        addSteamer(w, refs, steamer[i], {kHotDogX[i], kSteamerY, 0}, i,
                   {stoveAt.x + landing.x, stoveAt.y + landing.y, 0});
    }
}

void dispensers(eng::World& w, KitchenRefs& refs) {
    addAddOn<BurgerBread>(
        w, refs, {"BurgerBread", {kBurgerX[0], kTrayY, 0}, "tray_BBread", "BBread", true, false},
        {kBunTopOrder, "BBreadBack", "BBreadFront", false, false}, true);
    addCookingItem<BurgerPatty>(
        w, refs, {"BurgerPatty", {kBurgerX[1], kTrayY, 0}, "tray_BPatty", "BPatty", true, false},
        "BPatty");
    addAddOn<Cheese>(w, refs,
                     {"Cheese", {kBurgerX[0], kLowTrayY, 0}, "tray_Cheese", "Cheese", false, true},
                     {kAddOnOrder, "Cheese", nullptr, false, false});
    addAddOn<Salad>(w, refs,
                    {"Salad", {kBurgerX[1], kLowTrayY, 0}, "tray_Salad", "Salad", false, true},
                    {kAddOnOrder, "Salad", nullptr, false, false});
    addAddOn<HotBread>(
        w, refs, {"HotBread", {kHotDogX[0], kLowTrayY, 0}, "tray_HBread", "HBread", true, false},
        {kBunTopOrder, "HBreadBack", "HBreadFront", false, false}, true);
    addCookingItem<HotPatty>(
        w, refs, {"HotPatty", {kHotDogX[1], kLowTrayY, 0}, "tray_HPatty", "HPatty", true, false},
        "HPatty");
    addAddOn<Sause>(w, refs,
                    {"Sause", {kHotDogX[2], kLowTrayY, 0}, "tray_Sause", "Sause", false, true},
                    {kSauceOrder, "Sause", nullptr, false, true});
    addAddOn<Mustard>(w, refs,
                      {"Mustard", {1.2f, kLowTrayY, 0}, "tray_Mustard", "Mustard", false, true},
                      {kSauceOrder, "Mustard", nullptr, false, true});
}

}  // namespace

void buildFoodTruckKitchen(eng::World& w, KitchenRefs& refs) {
    if (!refs.kitchen) refs.kitchen = w.create("Kitchen");
    buildManagers(w, refs);
    plates(w, refs);
    stovesAndSteamers(w, refs);
    dispensers(w, refs);
    buildDustBin(w, refs, kDustBinAt);
}

}  // namespace game
