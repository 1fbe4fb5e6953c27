#include "level/CollectReward.h"

#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "level/CustomerPosition.h"
#include "level/Table_Manager.h"

void CollectReward::fields(eng::FieldIO& io) {
    io("customerPosition", customerPosition)("tableManager", tableManager)("collectcoins",
                                                                          collectcoins)(
        "tipgot", tipgot)("xpGot", xpGot)("totallyServed", totallyServed)("AnimPos", AnimPos)(
        "animtime", animtime)("animtimeCalculated", animtimeCalculated);
}

void CollectReward::Collect_Coins() {
    if (Table_Manager* m = tableManager.alive()) {
        m->GiveReward(collectcoins, tipgot, totallyServed);
        m->AddXp(xpGot);
    }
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
        animtimeCalculated = kCoinStep * static_cast<float>(i) + animtime;
        if (to) eng::tweens().move(coin, to->position(), animtimeCalculated);
        auto ref = eng::Ref<eng::GameObject>(coin);
        eng::after(this, animtimeCalculated - kCoinStep, [ref] {
            if (eng::GameObject* c = ref.alive()) c->setActive(false);
        });
    }
    eng::after(this, kLifetime, [this] { eng::destroy(gameObject()); });
}
