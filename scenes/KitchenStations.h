#pragma once
// Builders of one kitchen station each: a plate, a stove, a steamer, an ingredient dispenser,
// the dustbin and the managers. The two kitchens' layouts say where each stands.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/World.h"
#include "scenes/KitchenLayout.h"

class Plate;
class Stove;
class Steamer;
class CookingItem;
class PlateAddOn;
class DonenessBadge;

namespace game::kitchen {

// Draw order on the "Default" layer: stations under dispensers under the dishes growing on
// them; a bun's top half over its filling; the countdown ring over everything.
inline constexpr int kStationOrder = 0;
inline constexpr int kOverlayOrder = 1;
inline constexpr int kDispenserOrder = 5;
inline constexpr int kDispenserLockOrder = 6;
inline constexpr int kBunBottomOrder = 8;
inline constexpr int kMainItemOrder = 10;
inline constexpr int kAddOnOrder = 11;
inline constexpr int kBunTopOrder = 12;
inline constexpr int kSauceOrder = 13;
inline constexpr int kRingOrder = 20;
// Over the item and its countdown ring: the smoke of a burnt item, then the doneness badge.
inline constexpr int kSmokeOrder = 21;
inline constexpr int kBadgeOrder = 22;

// The picture and its three upgrade looks.
std::vector<std::string> levels(const std::string& picture);

eng::GameObject* object(eng::World& w, const std::string& name, eng::GameObject* parent,
                        eng::Vec3 at);
// A world picture at the kitchen's size of that art.
void picture(eng::GameObject* o, const std::string& sprite, int order);
// A touch area the size of the picture o carries.
void touchArea(eng::GameObject* o, bool on);

// The doneness badge of a station (see DonenessBadge), its parts at `at` and the smoke of a
// burnt item at `smokeAt`, both local to the station; the caller sets what it watches.
DonenessBadge* addDonenessBadge(eng::World& w, eng::GameObject* station, eng::Vec3 at,
                                eng::Vec3 smokeAt);

// The answer to a tap on the station while it is locked, an area of that size over it under
// `root`; standIn is the locked look shown there while the station hides itself.
void lockedAnswer(eng::World& w, eng::GameObject* root, eng::GameObject* station, eng::Vec2 size,
                  const std::string& standIn = "");

// Managers, the placement sound and the wiring to the level driver.
void buildManagers(eng::World& w, KitchenRefs& refs);
void buildDustBin(eng::World& w, KitchenRefs& refs, eng::Vec3 at);

struct PlateSpec {
    const char* name;
    eng::Vec3 at;
    const char* picture;  // its locked look is picture + "_locked"
    int number;
};
void setUpPlate(eng::World& w, KitchenRefs& refs, Plate& plate, const PlateSpec& spec);
template <class T>
T* addPlate(eng::World& w, KitchenRefs& refs, const PlateSpec& spec) {
    eng::GameObject* o = object(w, spec.name, refs.kitchen, spec.at);
    picture(o, spec.picture, kStationOrder);
    T* plate = o->add<T>();
    setUpPlate(w, refs, *plate, spec);
    return plate;
}

struct StoveSpec {
    const char* name;
    eng::Vec3 at;
    const char* picture;
    int number;
    bool lockChild;  // locked look as a child over the stove, not a picture swap
};
void setUpStove(eng::World& w, KitchenRefs& refs, Stove& stove, const StoveSpec& spec);
template <class T>
T* addStove(eng::World& w, KitchenRefs& refs, const StoveSpec& spec) {
    eng::GameObject* o = object(w, spec.name, refs.kitchen, spec.at);
    picture(o, spec.picture, kStationOrder);
    T* stove = o->add<T>();
    setUpStove(w, refs, *stove, spec);
    return stove;
}

// A steamer whose overlap area lies over `watches`: a cooking item there lets it take a
// cooked item.
Steamer* addSteamer(eng::World& w, KitchenRefs& refs, const char* name, eng::Vec3 at, int number,
                    eng::Vec3 watches);

struct DispenserSpec {
    const char* name;
    eng::Vec3 at;
    const char* tray;      // dispenser picture; + "_L1"/"_L2" by level, + "_locked"
    const char* itemName;  // what a plate records
    bool draggable;
    bool touchOn;  // else the tutorial or the upgrade state opens it
};

// Raw item dispensers: the item's cooking looks are look + "_raw", "_cooked", "_burnt"; the
// plate look (second restaurant) is plateLook by level.
void setUpCookingItem(KitchenRefs& refs, CookingItem& item, const DispenserSpec& spec,
                      const std::string& look, const std::string& plateLook);
template <class T>
T* addCookingItem(eng::World& w, KitchenRefs& refs, const DispenserSpec& spec,
                  const std::string& look, const std::string& plateLook = "") {
    eng::GameObject* o = object(w, spec.name, refs.kitchen, spec.at);
    picture(o, spec.tray, kMainItemOrder);
    T* item = o->add<T>();
    setUpCookingItem(refs, *item, spec, look, plateLook);
    return item;
}

// Breads carry their two halves as children (shown on copies) and a locked overlay; the
// other add-ons carry their look on a plate and, if overlay, a locked overlay.
struct AddOnLook {
    int order;           // of the look on a plate (the bread's top half)
    const char* look;    // the art of the look on a plate (the bread's top half)
    const char* bottom;  // the bread's bottom half
    bool byLevel;        // second restaurant: the look follows the upgrade level
    bool overlay;
};
void setUpAddOn(eng::World& w, KitchenRefs& refs, PlateAddOn& addOn, const DispenserSpec& spec,
                const AddOnLook& look, bool bread);
template <class T>
T* addAddOn(eng::World& w, KitchenRefs& refs, const DispenserSpec& spec, const AddOnLook& look,
            bool bread = false) {
    eng::GameObject* o = object(w, spec.name, refs.kitchen, spec.at);
    picture(o, spec.tray, kDispenserOrder);
    T* addOn = o->add<T>();
    setUpAddOn(w, refs, *addOn, spec, look, bread);
    return addOn;
}

}  // namespace game::kitchen
