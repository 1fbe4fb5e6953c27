/*
 * Throw starts a jump tween to the bin, and its completion passes the item to BinItem. That plays
 * the bin's sound, lets a burnt item or a finished order clear itself through OnServingAction, and
 * charges its price to the level through the router.
 */
#include "kitchen/DustBin.h"

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "kitchen/CookingItem.h"
#include "kitchen/ItemRouter.h"
#include "kitchen/OrderServing.h"
#include "rewards/AchievmentAndMissionHandler.h"

void DustBin::fields(eng::FieldIO& io) {
    io("table_Manager", table_Manager)("PriceOfItem", PriceOfItem);
}

void DustBin::Throw(eng::GameObject* item) {
    ItemRouter* router = table_Manager.alive();
    if (!item || !router) return;
    // Bin or item may be destroyed while the hop runs, so the callback holds references and checks
    // both on landing instead of keeping raw pointers.
    eng::Ref<DustBin> binRef(this);
    eng::Ref<eng::GameObject> itemRef(item);
    eng::tweens()
        .jump(item, gameObject()->position(), router->jumpPower, 1, kJumpSeconds)
        .onComplete([binRef, itemRef] {
            DustBin* b = binRef.alive();
            eng::GameObject* i = itemRef.alive();
            if (b && i) b->BinItem(i);
        });
}

void DustBin::BinItem(eng::GameObject* item) {
    if (!item) return;
    if (auto* sound = gameObject()->get<eng::AudioSource>()) sound->playOneShot(sound->clip);
    ItemRouter* tm = table_Manager.alive();
    if (auto* cooking = item->get<CookingItem>()) {
        if (cooking->isCooked && cooking->isBurned) {
            // The price is read before OnServingAction, which removes the item.
            PriceOfItem = cooking->price;
            cooking->OnServingAction();
            if (tm) tm->RemoveReward(PriceOfItem);
        }
    } else if (auto* serving = item->get<OrderServing>()) {
        PriceOfItem = serving->Totalprice;
        serving->OnServingAction();
        if (tm) tm->RemoveReward(PriceOfItem);
    }
    auto* goals = AchievmentAndMissionHandler::instance.alive();
    // Checked after the deduction, so the throw that uses up the last coins already counts; the
    // test for 0 or less keeps the goal from being set again.
    if (tm && goals && tm->outOfCoins() && goals->OUT_OF_COINS() <= 0) goals->set_OUT_OF_COINS(1);
}
