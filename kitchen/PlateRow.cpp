/*
 * Describes four plate kinds as data: the classes each accepts, the function that recognises the
 * finished dish and the step to run in its tutorial. Small templates turn member functions and
 * hint names into plain function pointers, so a row can hold them without any state. findPlateRow
 * picks the row by class name.
 */
#include "kitchen/PlateRow.h"

#include <array>

#include "catalogue/Product_Handler.h"
#include "kitchen/ItemRouter.h"
#include "kitchen/Plate.h"
#include "screens/Tutorial.h"

namespace {

template <std::string (Product_Handler::*Find)(const std::vector<std::string>&) const>
std::string recognise(const std::vector<std::string>& items) {
    // Without a live Product_Handler the answer is an empty string.
    Product_Handler* p = Product_Handler::instance.alive();
    return p ? (p->*Find)(items) : std::string();
}

// The plate is not needed here; the parameter keeps the signature that tutorialStep expects.
template <const char* Id>
void playHint(Plate&) {
    if (Tutorial* t = Tutorial::instance.alive()) t->PlayTutOfIds(Id);
}

template <void (ItemRouter::*Release)()>
void releaseLevel(Plate& plate) {
    // Goes through the plate's own router and does nothing when that is gone.
    if (ItemRouter* tm = plate.table_Manager.alive()) (tm->*Release)();
}

// Named arrays, since a string literal cannot be a template argument.
constexpr char kBurgerHint[] = "T1_A1";
constexpr char kSteakHint[] = "T2_A1";

const std::array<PlateRow, 4> kRows{{
    {catalogue::keysOf("BPlateUpgrade"),
     "BurgerPlate",
     "BurgerBread",
     "BurgerPatty",
     nullptr,
     {"Salad", "Cheese"},
     0.2f,
     &recognise<&Product_Handler::BurgerIdFound>,
     "bPattytutDrag",
     &playHint<kBurgerHint>},
    {catalogue::keysOf("HPlateUpgrade"),
     "HotPlate",
     "HotBread",
     "HotPatty",
     nullptr,
     {"Sause", "Mustard"},
     0.2f,
     &recognise<&Product_Handler::HotIdFound>,
     "hPattytutDrag",
     &releaseLevel<&ItemRouter::Level4Starting>},
    {catalogue::keysOf("T2BBQPlateUpgrade"),
     "T2BBQPlate",
     nullptr,
     "T2BBQ",
     "t2bbqPlate",
     {"T2BBQSalad", "T2BBQSause"},
     0.0f,
     &recognise<&Product_Handler::T2BBQIdFound>,
     "t2BBQtutDrag",
     &releaseLevel<&ItemRouter::t2Level4Starting>},
    {catalogue::keysOf("T2SteakPlateUpgrade"),
     "T2SteakPlate",
     nullptr,
     "T2Steak",
     "t2steakPlate",
     {"T2SteakSalad", "T2SteakSause"},
     0.0f,
     &recognise<&Product_Handler::T2SteakIdFound>,
     "t2SteaktutDrag",
     &playHint<kSteakHint>},
}};

}  // namespace

// Returns null for a class not in the table; a found row lives as long as the program.
const PlateRow* findPlateRow(std::string_view className) {
    for (const auto& row : kRows)
        if (className == row.className) return &row;
    return nullptr;
}
