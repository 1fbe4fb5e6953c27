#include "level/Target.h"

#include <string>

#include "catalogue/Economy_Handler.h"
#include "engine/Engine.h"
#include "engine/Saturating.h"
#include "level/HudGuide.h"
#include "progress/Comfort.h"
#include "rewards/AchievmentAndMissionHandler.h"

void Target::fields(eng::FieldIO& io) {
    io("targetCoins", targetCoins)("coinsGot", coinsGot)("tipGot", tipGot)("CoinsText", CoinsText)(
        "TargetPannel", TargetPannel)("tCoinText", tCoinText)("tLevelText", tLevelText)(
        "customerServed", customerServed)("dustBinText", dustBinText);
}

void Target::Awake() {
    eng::GameObject* panel = TargetPannel.get();
    eng::GameObject* content = panel ? panel->child(0) : nullptr;
    if (content && !tCoinText)
        if (eng::GameObject* c = content->child(0)) tCoinText = c->get<eng::Text>();
    if (content && !tLevelText)
        if (eng::GameObject* c = content->child(1)) tLevelText = c->get<eng::Text>();
}

void Target::showCoins() {
    if (eng::Text* t = CoinsText.alive())
        t->text = std::to_string(coinsGot) + "/" + std::to_string(targetCoins);
    // The HUD counts a gain up from what it shows: the new value must not flash first.
    if (HudGuide* g = gameObject()->get<HudGuide>()) g->presentCoins();
}

void Target::SetTarget(int target, int levelnum) {
    targetCoins = target;
    if (eng::Text* t = tCoinText.alive()) t->text = std::to_string(target);
    if (eng::Text* t = tLevelText.alive()) t->text = "Level " + std::to_string(levelnum);
    if (eng::GameObject* p = TargetPannel.alive()) p->setActive(true);
    showCoins();
    eng::after(this, kLockAfter, [] {
        if (Economy_Handler* e = Economy_Handler::instance.alive()) e->disableColliders();
    });
    eng::after(this, kPanelSeconds, [this] { TargetHide(); });
}

void Target::TargetHide() {
    if (eng::GameObject* p = TargetPannel.alive()) p->setActive(false);
    showCoins();
    if (Economy_Handler* e = Economy_Handler::instance.alive()) e->enableColliders();
}

void Target::AddRewardtoUI(int reward, int tip, bool totallyServed) {
    eng::addSaturatedTo(coinsGot, static_cast<long long>(reward) + tip);
    eng::addSaturatedTo(tipGot, tip);
    showCoins();
    if (totallyServed) ++customerServed;
    if (auto* goals = AchievmentAndMissionHandler::instance.alive()) {
        if (goals->REWARDED_CHEF() < 2500) goals->set_REWARDED_CHEF(tip);
        if (goals->CUSTOMER_SATISFACTION() < 1200) goals->set_CUSTOMER_SATISFACTION(tip);
        if (goals->Tips_Collector() <= 9999) goals->set_Tips_Collector(tip);
    }
}

void Target::RemoveRewardtoUI(int reward) {
    // A penalty larger than the coins takes what there is. Its pop says so, or the counter would
    // drop to 0 with nothing to explain it (a 7 that reads 0, then 7 again after the next dish).
    const int taken = coinsGot - reward < 0 ? coinsGot : reward;
    coinsGot -= taken;
    if (taken > 0) popPenalty(taken);
    showCoins();
}

void Target::popPenalty(int reward) {
    // The pop restarts from the beginning on every penalty, even one that lands mid-pop.
    eng::Text* text = dustBinText.get();
    if (!text) return;
    text->text = "-" + std::to_string(reward);
    eng::GameObject* obj = text->gameObject();
    eng::tweens().kill(obj);
    obj->setActive(true);
    obj->localScale = {0.6f, 0.6f, 1};
    text->color.a = 1;
    auto ref = eng::Ref<eng::GameObject>(obj);
    eng::tweens().scale(obj, {1, 1, 1}, 0.25f).setEase(comfort::pop(eng::Ease::OutBack));
    eng::tweens().fade(text, 0, kPenaltyPopSeconds).setDelay(0.3f).onComplete([ref] {
        if (eng::GameObject* o = ref.alive()) o->setActive(false);
    });
}
