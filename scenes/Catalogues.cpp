#include "scenes/Catalogues.h"

#include <vector>

#include "catalogue/Economy_Handler.h"
#include "catalogue/Product_Handler.h"
#include "engine/World.h"
#include "rewards/AchievmentAndMissionHandler.h"

namespace game {
namespace {

// Rewards for reaching experience levels 1 to 9. From level 9 on the game pays 100 coins per
// level and 10 gems, so the ninth entry (shown as the next reward at level 8) matches that, and
// the earlier ones climb towards it.
const std::vector<int> kXpCoinReward{50, 100, 150, 200, 300, 400, 550, 700, 900};
const std::vector<int> kXpGemReward{2, 2, 3, 3, 4, 5, 6, 8, 10};

void setPictures(Product_Handler& p) {
    // The plain look of every item; the upgrade screen swaps in the upgraded looks.
    p.CoffeeSp = "Coffee";
    p.DessertsSp = "Desserts";
    p.FriesSp = "Fries";
    p.ChickenSp = "Chicken";
    p.BBreadFrontSp = "BBreadFront";
    p.BPattySp = "BPatty";
    p.BBreadBackSp = "BBreadBack";
    p.SaladSp = "Salad";
    p.CheeseSp = "Cheese";
    p.HBreadFrontSp = "HBreadFront";
    p.HPattySp = "HPatty";
    p.HBreadBackSp = "HBreadBack";
    p.SauseSp = "Sause";
    p.MustardSp = "Mustard";
    p.t2FishSp = "t2Fish";
    p.t2BBQSp = "t2BBQ";
    p.t2BBQSauseSp = "t2BBQSause";
    p.t2BBQSaladSp = "t2BBQSalad";
    p.t2SteakSp = "t2Steak";
    p.t2SteakSauseSp = "t2SteakSause";
    p.t2SteakSaladSp = "t2SteakSalad";
    p.T2JuiceSp = "T2Juice";
    p.t2IcecreamSp = "t2IceCream";
    p.bbqPlateSp = "t2bbqPlate";
    p.steakPlateSp = "t2steakPlate";
}

void addEconomy(eng::World& w) {
    auto* economy = w.create("Economy_Handler")->add<Economy_Handler>();
    economy->XpCoinReward = kXpCoinReward;
    economy->XpGemReward = kXpGemReward;
}
void addMenu(eng::World& w) {
    setPictures(*w.create("Product_Handler")->add<Product_Handler>());
}
void addGoals(eng::World& w) {
    w.create("AchievmentAndMissionHandler")->add<AchievmentAndMissionHandler>();
}

}  // namespace

void buildCatalogues(eng::World& w) {
    addEconomy(w);
    addMenu(w);
    addGoals(w);
}

void ensureCatalogues(eng::World& w) {
    if (!Economy_Handler::instance.alive()) addEconomy(w);
    if (!Product_Handler::instance.alive()) addMenu(w);
    if (!AchievmentAndMissionHandler::instance.alive()) addGoals(w);
}

}  // namespace game
