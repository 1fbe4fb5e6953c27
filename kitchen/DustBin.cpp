/*
 * Plays the bin sound, removes the thrown item and takes its price off the earnings. Cooking items
 * and finished orders take separate branches. Afterwards it marks OUT_OF_COINS if no earnings are
 * left.
 */
#include "kitchen/DustBin.h"

#include "engine/AudioSource.h"
#include "kitchen/CookingItem.h"
#include "kitchen/OrderServing.h"
#include "level/TableUIManager.h"
#include "level/Table_Manager.h"
#include "rewards/AchievmentAndMissionHandler.h"

void DustBin::fields(eng::FieldIO& io) {
    io("table_Manager", table_Manager)("PriceOfItem", PriceOfItem);
}

void DustBin::BinItem(eng::GameObject* item) {
    if (!item) return;
    if (auto* sound = gameObject()->get<eng::AudioSource>()) sound->playOneShot(sound->clip);
    Table_Manager* tm = table_Manager.alive();
    if (auto* cooking = item->get<CookingItem>()) {
        // Food that is not burnt makes the sound but stays in the kitchen and costs nothing.
        if (cooking->isCooked && cooking->isBurned) {
            PriceOfItem = cooking->price;
            cooking->OnServingAction();
            if (tm) tm->RemoveReward(PriceOfItem);
        }
    } else if (auto* serving = item->get<OrderServing>()) {
        // The price is read before OnServingAction, which may remove the item.
        PriceOfItem = serving->Totalprice;
        serving->OnServingAction();
        if (tm) tm->RemoveReward(PriceOfItem);
    }
    TableUIManager* ui = tm ? tm->tableUIManager.alive() : nullptr;
    auto* goals = AchievmentAndMissionHandler::instance.alive();
    // Set only while the value is 0 or less, so further throws leave it alone.
    if (ui && goals && ui->GetEarnedCoins() <= 0 && goals->OUT_OF_COINS() <= 0) goals->set_OUT_OF_COINS(1);
}
