#pragma once
// The menu: which item names make up each order ID, the item pictures of the restaurant chosen
// last, and the recognition of a plate's pieces as an order ID. One instance lives for the run.
#include <string>
#include <vector>

#include "engine/Component.h"

class Product_Handler : public eng::Component {
    ENG_COMPONENT(Product_Handler, eng::Component)
  public:
    static inline eng::Ref<Product_Handler> instance;

    // Item names of each order ID, in the order a bubble draws them.
    std::vector<std::string> A1List, B1List, C1List, D1List, E1List, F1List, G1List, H1List, I1List,
        J1List, K1List, T2_A1, T2_A2, T2_A3, T2_A4, T2_B1, T2_B2, T2_B3, T2_B4, T2_F1, T2_I1, T2_J1;

    // Item pictures; the upgrade screen swaps in the look of the item's upgrade level.
    std::string CoffeeSp, DessertsSp, FriesSp, ChickenSp, BBreadFrontSp, BPattySp, BBreadBackSp,
        SaladSp, CheeseSp, HBreadFrontSp, HPattySp, HBreadBackSp, SauseSp, MustardSp, t2FishSp,
        t2BBQSp, t2BBQSauseSp, t2BBQSaladSp, t2SteakSp, t2SteakSauseSp, t2SteakSaladSp, T2JuiceSp,
        t2IcecreamSp, bbqPlateSp, steakPlateSp;

    // Pictures of the restaurant loaded last, in table order.
    std::vector<std::string> ItemsSps;

    void fields(eng::FieldIO& io) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Order_Ids_Add();
    // The stored list of an order ID; an empty list for an ID that is not on the menu.
    const std::vector<std::string>& Order_Cases_Set(const std::string& Id) const;
    // The picture named like the item, or "" when the loaded restaurant has none.
    std::string getSprite(const std::string& itemName) const;
    // 0: first restaurant, 1: second; anything else leaves no pictures loaded.
    void loadSprite(int tableNumber);
    void SpritesNameSetter(int a);

    std::string BurgerIdFound(const std::vector<std::string>& pieces) const;
    std::string HotIdFound(const std::vector<std::string>& pieces) const;
    std::string T2SteakIdFound(const std::vector<std::string>& pieces) const;
    std::string T2BBQIdFound(const std::vector<std::string>& pieces) const;

    // Same elements, counted without regard to order (membership both ways, equal counts).
    template <class T>
    static bool CompareLists(const std::vector<T>& list1, const std::vector<T>& list2) {
        if (list1.size() != list2.size()) return false;
        auto containsAll = [](const std::vector<T>& a, const std::vector<T>& b) {
            for (const auto& x : a) {
                bool found = false;
                for (const auto& y : b) found = found || x == y;
                if (!found) return false;
            }
            return true;
        };
        return containsAll(list1, list2) && containsAll(list2, list1);
    }

    // The item name each picture field stands for, in table order, per restaurant.
    static const std::vector<std::string>& itemNames(int tableNumber);
    // Whether an order id ("T1_C1") names a dish of either restaurant's menu.
    static bool onTheMenu(const std::string& id);

  private:
    struct Recipe {
        const char* id;
        std::vector<std::string> Product_Handler::*list;
    };
    static const std::vector<Recipe>& menu();
    std::string recognise(const std::vector<std::string>& pieces,
                          std::initializer_list<const char*> candidates) const;
    std::vector<std::string*> pictureFields(int tableNumber);
    void ItemsSpsAddtable1();
    void ItemsSpsAddtable2();

    // The item name each loaded picture was given, parallel to ItemsSps.
    std::vector<std::string> ItemsSpsNames;
};
