/*
 * Translates between order IDs, the pieces that make up an order and the pictures of those pieces.
 * Start fills the recipe lists, menu() ties each ID to its list, Order_Cases_Set goes from ID to
 * pieces, and recognise goes back from pieces to an ID. loadSprite fills two parallel lists, names
 * and pictures, for one restaurant, and getSprite reads them by shared index. Recipes are
 * therefore ready only after Start, and pictures only after loadSprite.
 */
#include "catalogue/Product_Handler.h"

#include "engine/Engine.h"

// The table holds pointers to members, not lists, so one static copy serves any instance and sees
// whatever its lists hold now. List names don't follow the IDs: T1_A1 is E1List, and T1_C1 is
// A1List.
const std::vector<Product_Handler::Recipe>& Product_Handler::menu() {
    static const std::vector<Recipe> table{
        {"T1_A1", &Product_Handler::E1List}, {"T1_A2", &Product_Handler::F1List},
        {"T1_A3", &Product_Handler::G1List}, {"T1_A4", &Product_Handler::H1List},
        {"T1_B1", &Product_Handler::I1List}, {"T1_B2", &Product_Handler::J1List},
        {"T1_B3", &Product_Handler::K1List}, {"T1_C1", &Product_Handler::A1List},
        {"T1_D1", &Product_Handler::D1List}, {"T1_E1", &Product_Handler::B1List},
        {"T1_F1", &Product_Handler::C1List}, {"T2_A1", &Product_Handler::T2_A1},
        {"T2_A2", &Product_Handler::T2_A2},  {"T2_A3", &Product_Handler::T2_A3},
        {"T2_A4", &Product_Handler::T2_A4},  {"T2_B1", &Product_Handler::T2_B1},
        {"T2_B2", &Product_Handler::T2_B2},  {"T2_B3", &Product_Handler::T2_B3},
        {"T2_B4", &Product_Handler::T2_B4},  {"T2_F1", &Product_Handler::T2_F1},
        {"T2_I1", &Product_Handler::T2_I1},  {"T2_J1", &Product_Handler::T2_J1},
    };
    return table;
}

bool Product_Handler::onTheMenu(const std::string& id) {
    for (const Recipe& r : menu())
        if (id == r.id) return true;
    return false;
}

void Product_Handler::fields(eng::FieldIO& io) {
    io("A1List", A1List)("B1List", B1List)("C1List", C1List)("D1List", D1List)("E1List", E1List)(
        "F1List", F1List)("G1List", G1List)("H1List", H1List)("I1List", I1List)("J1List", J1List)(
        "K1List", K1List)("T2_A1", T2_A1)("T2_A2", T2_A2)("T2_A3", T2_A3)("T2_A4", T2_A4)(
        "T2_B1", T2_B1)("T2_B2", T2_B2)("T2_B3", T2_B3)("T2_B4", T2_B4)("T2_F1", T2_F1)(
        "T2_I1", T2_I1)("T2_J1", T2_J1);
    io("CoffeeSp", CoffeeSp)("DessertsSp", DessertsSp)("FriesSp", FriesSp)("ChickenSp", ChickenSp)(
        "BBreadFrontSp", BBreadFrontSp)("BPattySp", BPattySp)("BBreadBackSp", BBreadBackSp)(
        "SaladSp", SaladSp)("CheeseSp", CheeseSp)("HBreadFrontSp", HBreadFrontSp)(
        "HPattySp", HPattySp)("HBreadBackSp", HBreadBackSp)("SauseSp", SauseSp)(
        "MustardSp", MustardSp)("t2FishSp", t2FishSp)("t2BBQSp", t2BBQSp)(
        "t2BBQSauseSp", t2BBQSauseSp)("t2BBQSaladSp", t2BBQSaladSp)("t2SteakSp", t2SteakSp)(
        "t2SteakSauseSp", t2SteakSauseSp)("t2SteakSaladSp", t2SteakSaladSp)("T2JuiceSp", T2JuiceSp)(
        "t2IcecreamSp", t2IcecreamSp)("bbqPlateSp", bbqPlateSp)("steakPlateSp", steakPlateSp);
    // ItemsSpsNames is not passed along with the pictures, so the two can differ in length until
    // loadSprite refills both.
    io("ItemsSps", ItemsSps);
}

void Product_Handler::Awake() {
    // A later copy removes its own object and returns before it can replace the living instance.
    if (instance.alive() && instance.get() != this) {
        eng::destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->dontDestroyOnLoad = true;
}

void Product_Handler::Start() {
    if (instance.get() == this) Order_Ids_Add();
}

void Product_Handler::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the instance that stays.
    if (instance.get() == this) instance.reset();
}

// Each list is assigned whole, so a second run would not add pieces twice. The spellings must
// match itemNames exactly, for example "t2steakPlate" with a small s, or getSprite finds no
// picture for the piece.
void Product_Handler::Order_Ids_Add() {
    A1List = {"Coffee"};
    B1List = {"Desserts"};
    C1List = {"Fries"};
    D1List = {"Chicken"};
    E1List = {"BBreadFront", "BPatty", "BBreadBack"};
    F1List = {"BBreadFront", "BPatty", "Salad", "BBreadBack"};
    G1List = {"BBreadFront", "BPatty", "Cheese", "BBreadBack"};
    H1List = {"BBreadFront", "BPatty", "Cheese", "Salad", "BBreadBack"};
    I1List = {"HBreadFront", "HPatty", "HBreadBack"};
    J1List = {"HBreadFront", "HPatty", "HBreadBack", "Sause"};
    K1List = {"HBreadFront", "HPatty", "HBreadBack", "Mustard"};
    T2_A1 = {"t2steakPlate", "t2Steak"};
    T2_A2 = {"t2steakPlate", "t2Steak", "t2SteakSause"};
    T2_A3 = {"t2steakPlate", "t2SteakSalad", "t2Steak"};
    T2_A4 = {"t2steakPlate", "t2SteakSalad", "t2Steak", "t2SteakSause"};
    T2_B1 = {"t2bbqPlate", "t2BBQ"};
    T2_B2 = {"t2bbqPlate", "t2BBQ", "t2BBQSause"};
    T2_B3 = {"t2bbqPlate", "t2BBQSalad", "t2BBQ"};
    T2_B4 = {"t2bbqPlate", "t2BBQSalad", "t2BBQ", "t2BBQSause"};
    T2_F1 = {"t2Fish"};
    T2_I1 = {"t2IceCream"};
    T2_J1 = {"T2Juice"};
}

// Returns a reference to this object's own list, so it must not outlive the object. An unknown ID
// gives a shared empty list.
const std::vector<std::string>& Product_Handler::Order_Cases_Set(const std::string& Id) const {
    static const std::vector<std::string> none;
    for (const auto& r : menu())
        if (Id == r.id) return this->*r.list;
    return none;
}

std::string Product_Handler::getSprite(const std::string& itemName) const {
    // Both lengths are checked because the lists are filled separately and may differ in size.
    for (size_t i = 0; i < ItemsSps.size() && i < ItemsSpsNames.size(); ++i)
        if (ItemsSpsNames[i] == itemName) return ItemsSps[i];
    return "";
}

const std::vector<std::string>& Product_Handler::itemNames(int tableNumber) {
    static const std::vector<std::string> first{
        "Coffee", "Desserts", "Fries",       "Chicken", "BBreadFront", "BPatty", "BBreadBack",
        "Salad",  "Cheese",   "HBreadFront", "HPatty",  "HBreadBack",  "Sause",  "Mustard"};
    static const std::vector<std::string> second{
        "t2Fish",       "t2BBQ",   "t2BBQSause", "t2BBQSalad", "t2Steak",     "t2SteakSause",
        "t2SteakSalad", "T2Juice", "t2IceCream", "t2bbqPlate", "t2steakPlate"};
    static const std::vector<std::string> none;
    return tableNumber == 0 ? first : tableNumber == 1 ? second : none;
}

// The order must match itemNames entry by entry, since getSprite pairs them by index: index 4 is
// "BBreadFront" and BBreadFrontSp in the first restaurant, "t2Steak" and t2SteakSp in the second.
std::vector<std::string*> Product_Handler::pictureFields(int tableNumber) {
    if (tableNumber == 0)
        return {&CoffeeSp, &DessertsSp,   &FriesSp, &ChickenSp, &BBreadFrontSp,
                &BPattySp, &BBreadBackSp, &SaladSp, &CheeseSp,  &HBreadFrontSp,
                &HPattySp, &HBreadBackSp, &SauseSp, &MustardSp};
    if (tableNumber == 1)
        return {&t2FishSp,     &t2BBQSp,        &t2BBQSauseSp,   &t2BBQSaladSp,
                &t2SteakSp,    &t2SteakSauseSp, &t2SteakSaladSp, &T2JuiceSp,
                &t2IcecreamSp, &bbqPlateSp,     &steakPlateSp};
    return {};
}

void Product_Handler::SpritesNameSetter(int a) {
    // A picture takes its item's name, whatever upgrade look it currently has.
    if (a != 0 && a != 1) return;
    ItemsSpsNames = itemNames(a);
}

void Product_Handler::ItemsSpsAddtable1() {
    // Copies the current picture name, so a look changed afterwards shows in getSprite only once
    // loadSprite runs again.
    for (std::string* p : pictureFields(0)) ItemsSps.push_back(*p);
}

void Product_Handler::ItemsSpsAddtable2() {
    for (std::string* p : pictureFields(1)) ItemsSps.push_back(*p);
}

void Product_Handler::loadSprite(int tableNumber) {
    // The add functions append, so without this the old pictures would stay in front and pair with
    // the wrong names. For a number other than 0 or 1 the list stays empty and getSprite returns
    // an empty string.
    ItemsSps.clear();
    SpritesNameSetter(tableNumber);
    if (tableNumber == 0) ItemsSpsAddtable1();
    if (tableNumber == 1) ItemsSpsAddtable2();
}

// Tries the candidates in the order given and returns the first whose recipe CompareLists accepts,
// or an empty string.
std::string Product_Handler::recognise(const std::vector<std::string>& pieces,
                                       std::initializer_list<const char*> candidates) const {
    for (const char* id : candidates)
        if (CompareLists(pieces, Order_Cases_Set(id))) return id;
    return "";
}

// Pieces that match G1List fail the first two candidates and give T1_A3. A hot dog ID can't come
// back from here, as only burger IDs are tried.
std::string Product_Handler::BurgerIdFound(const std::vector<std::string>& pieces) const {
    return recognise(pieces, {"T1_A1", "T1_A2", "T1_A3", "T1_A4"});
}
std::string Product_Handler::HotIdFound(const std::vector<std::string>& pieces) const {
    return recognise(pieces, {"T1_B1", "T1_B2", "T1_B3"});
}
std::string Product_Handler::T2SteakIdFound(const std::vector<std::string>& pieces) const {
    return recognise(pieces, {"T2_A1", "T2_A2", "T2_A3", "T2_A4"});
}
std::string Product_Handler::T2BBQIdFound(const std::vector<std::string>& pieces) const {
    return recognise(pieces, {"T2_B1", "T2_B2", "T2_B3", "T2_B4"});
}
