/*
 * Pays out one pickup and then plays its send-off. Collect_Coins settles the reward, the XP and
 * the seat at once; the coin flights and the delayed hiding and destroying come afterwards and are
 * only for show, so no payment waits on them.
 */
#include "level/CollectReward.h"

#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "level/CustomerPosition.h"
#include "level/Table_Manager.h"

namespace {

// Coin i hides when it has flown i/(i+1) of its time; a flight that starts fast and settles
// (1 - (1 - t)^3) has it almost at the HUD by then, where a steady one would stop half way.
const eng::EaseCurve& coinFlight() {
    // Built once, on the first call: 17 samples from (0, 0) to (1, 1). At t = 0.5 the value is 1 -
    // 0.5^3 = 0.875.
    static const eng::EaseCurve curve = [] {
        eng::EaseCurve c;
        constexpr int kPoints = 16;
        for (int i = 0; i <= kPoints; ++i) {
            const float t = static_cast<float>(i) / kPoints;
            c.points.push_back({t, 1 - (1 - t) * (1 - t) * (1 - t)});
        }
        return c;
    }();
    return curve;
}

}  // namespace

void CollectReward::fields(eng::FieldIO& io) {
    io("customerPosition", customerPosition)("tableManager", tableManager)(
        "collectcoins", collectcoins)("tipgot", tipgot)("xpGot", xpGot)(
        "totallyServed", totallyServed)("AnimPos", AnimPos)("animtime", animtime)(
        "animtimeCalculated", animtimeCalculated);
}

void CollectReward::Collect_Coins() {
    if (Table_Manager* m = tableManager.alive()) {
        m->GiveReward(collectcoins, tipgot, totallyServed);
        m->AddXp(xpGot);
    }
    // The seat is freed before SendCustomers, since Customer_Manager gives out no seat that is
    // still busy.
    if (CustomerPosition* seat = customerPosition.alive()) seat->IsBusy = false;
    if (Table_Manager* m = tableManager.alive()) m->SendCustomers();

    eng::GameObject* self = gameObject();
    if (auto* pic = self->get<eng::SpriteRenderer>()) pic->setEnabled(false);
    if (auto* box = self->get<eng::BoxCollider>()) box->setEnabled(false);
    if (auto* sound = self->get<eng::AudioSource>()) sound->play();

    eng::GameObject* to = AnimPos.get();
    for (size_t i = 0; i < self->childCount(); ++i) {
        eng::GameObject* coin = self->child(i);
        coin->setActive(true);
        // With animtime at 0.4, coin 2 flies for 0.4 * 2 + 0.4 = 1.2 s and hides at 0.8 s; coin 3
        // hides at 1.2 s, still within kLifetime.
        animtimeCalculated = kCoinStep * static_cast<float>(i) + animtime;
        if (to) eng::tweens().move(coin, to->position(), animtimeCalculated).setCurve(coinFlight());
        auto ref = eng::Ref<eng::GameObject>(coin);
        eng::after(this, animtimeCalculated - kCoinStep, [ref] {
            if (eng::GameObject* c = ref.alive()) c->setActive(false);
        });
    }
    eng::after(this, kLifetime, [this] { eng::destroy(gameObject()); });
}
