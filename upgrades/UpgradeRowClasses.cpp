/*
 * Turns a class name from the upgrade table into a live component on an object. C++ cannot create
 * a type from a string, so the name is compared with each known class in turn and the first match
 * is added and returned as a TableUpgrade. The includes are needed because every class has to be
 * complete where it is added. The names repeat those of the table in UpgradeRow.cpp, so a new row
 * needs its header and its line here as well.
 */
#include "upgrades/UpgradeRowClasses.h"

#include "upgrades/BPattyUpgrade.h"
#include "upgrades/BPlateUpgrade.h"
#include "upgrades/BbreadUpgrade.h"
#include "upgrades/BurgerStoveUpgrade.h"
#include "upgrades/CakeUpgrade.h"
#include "upgrades/CheeseUpgrade.h"
#include "upgrades/ChickenStoveUpgrade.h"
#include "upgrades/ChickenUpgrade.h"
#include "upgrades/CoffeeMachineUpgrade.h"
#include "upgrades/CoffeeUpgrade.h"
#include "upgrades/FriesStoveUpgrade.h"
#include "upgrades/FriesUpgrade.h"
#include "upgrades/HPattyUpgrade.h"
#include "upgrades/HPlateUpgrade.h"
#include "upgrades/HbreadUpgrade.h"
#include "upgrades/HotStoveUpgrade.h"
#include "upgrades/MustardUpgrade.h"
#include "upgrades/SaladUpgrade.h"
#include "upgrades/SauseUpgrade.h"
#include "upgrades/SteamerUpgrade.h"
#include "upgrades/T2BBQPlateUpgrade.h"
#include "upgrades/T2BBQSaladUpgrade.h"
#include "upgrades/T2BBQSauseUpgrade.h"
#include "upgrades/T2BBQStoveUpgrade.h"
#include "upgrades/T2BBQUpgrade.h"
#include "upgrades/T2BJuiceMachineUpgrade.h"
#include "upgrades/T2FishPlateUpgrade.h"
#include "upgrades/T2FishStoveUpgrade.h"
#include "upgrades/T2FishUpgrade.h"
#include "upgrades/T2IceCreamMachineUpgrade.h"
#include "upgrades/T2IceCreamUpgrade.h"
#include "upgrades/T2JuiceMachineUpgrade.h"
#include "upgrades/T2JuiceUpgrade.h"
#include "upgrades/T2KababPlateUpgrade.h"
#include "upgrades/T2KababStoveUpgrade.h"
#include "upgrades/T2OJuiceMachineUpgrade.h"
#include "upgrades/T2SoupMachineUpgrade.h"
#include "upgrades/T2SteakPlateUpgrade.h"
#include "upgrades/T2SteakSaladUpgrade.h"
#include "upgrades/T2SteakSauseUpgrade.h"
#include "upgrades/T2SteakStoveUpgrade.h"
#include "upgrades/T2SteakUpgrade.h"
#include "upgrades/T2YJuiceMachineUpgrade.h"

// The object is touched only on a match, and then it must not be null; an unknown name returns
// nullptr and adds nothing. There is no check for a row already present, so each call with a known
// name calls add again.
TableUpgrade* addUpgradeRow(eng::GameObject* obj, std::string_view className) {
// One token supplies both the text compared and the type added, so the two cannot drift apart. The
// macro ends in its own semicolon and returns from the whole function on a match.
#define COUNTER_RUSH_ADD_ROW(C) \
    if (className == #C) return obj->add<C>();
    // Whole names are compared, so the order of the lines does not affect the result:
    // "T2BBQUpgrade" does not match "T2BBQSauseUpgrade". A class missing from this list would
    // still be found by findUpgradeRow but get nullptr here.
    COUNTER_RUSH_ADD_ROW(BbreadUpgrade)
    COUNTER_RUSH_ADD_ROW(BPattyUpgrade)
    COUNTER_RUSH_ADD_ROW(CoffeeUpgrade)
    COUNTER_RUSH_ADD_ROW(HPattyUpgrade)
    COUNTER_RUSH_ADD_ROW(HbreadUpgrade)
    COUNTER_RUSH_ADD_ROW(SauseUpgrade)
    COUNTER_RUSH_ADD_ROW(SaladUpgrade)
    COUNTER_RUSH_ADD_ROW(CheeseUpgrade)
    COUNTER_RUSH_ADD_ROW(MustardUpgrade)
    COUNTER_RUSH_ADD_ROW(ChickenUpgrade)
    COUNTER_RUSH_ADD_ROW(CakeUpgrade)
    COUNTER_RUSH_ADD_ROW(FriesUpgrade)
    COUNTER_RUSH_ADD_ROW(BurgerStoveUpgrade)
    COUNTER_RUSH_ADD_ROW(BPlateUpgrade)
    COUNTER_RUSH_ADD_ROW(CoffeeMachineUpgrade)
    COUNTER_RUSH_ADD_ROW(HotStoveUpgrade)
    COUNTER_RUSH_ADD_ROW(HPlateUpgrade)
    COUNTER_RUSH_ADD_ROW(SteamerUpgrade)
    COUNTER_RUSH_ADD_ROW(ChickenStoveUpgrade)
    COUNTER_RUSH_ADD_ROW(FriesStoveUpgrade)
    COUNTER_RUSH_ADD_ROW(T2SteakUpgrade)
    COUNTER_RUSH_ADD_ROW(T2JuiceUpgrade)
    COUNTER_RUSH_ADD_ROW(T2BBQUpgrade)
    COUNTER_RUSH_ADD_ROW(T2BBQSauseUpgrade)
    COUNTER_RUSH_ADD_ROW(T2SteakSaladUpgrade)
    COUNTER_RUSH_ADD_ROW(T2SteakSauseUpgrade)
    COUNTER_RUSH_ADD_ROW(T2BBQSaladUpgrade)
    COUNTER_RUSH_ADD_ROW(T2IceCreamUpgrade)
    COUNTER_RUSH_ADD_ROW(T2FishUpgrade)
    COUNTER_RUSH_ADD_ROW(T2SteakStoveUpgrade)
    COUNTER_RUSH_ADD_ROW(T2SteakPlateUpgrade)
    COUNTER_RUSH_ADD_ROW(T2JuiceMachineUpgrade)
    COUNTER_RUSH_ADD_ROW(T2BBQStoveUpgrade)
    COUNTER_RUSH_ADD_ROW(T2BBQPlateUpgrade)
    COUNTER_RUSH_ADD_ROW(T2IceCreamMachineUpgrade)
    COUNTER_RUSH_ADD_ROW(T2FishStoveUpgrade)
    COUNTER_RUSH_ADD_ROW(T2FishPlateUpgrade)
    COUNTER_RUSH_ADD_ROW(T2KababStoveUpgrade)
    COUNTER_RUSH_ADD_ROW(T2KababPlateUpgrade)
    COUNTER_RUSH_ADD_ROW(T2BJuiceMachineUpgrade)
    COUNTER_RUSH_ADD_ROW(T2OJuiceMachineUpgrade)
    COUNTER_RUSH_ADD_ROW(T2YJuiceMachineUpgrade)
    COUNTER_RUSH_ADD_ROW(T2SoupMachineUpgrade)
#undef COUNTER_RUSH_ADD_ROW
    return nullptr;
}
