#include "level/HudGuide.h"

#include <algorithm>

#include "engine/Engine.h"
#include "level/Target.h"
#include "screens/UpdateUIManager.h"

void HudGuide::fields(eng::FieldIO& io) {
    io("target", target)("levelText", levelText)("barFill", barFill)("barWidth", barWidth)(
        "levelCoinsText", levelCoinsText);
}

std::array<int, 3> HudGuide::starCoins(int target, bool firstRestaurant, int level) {
    if (firstRestaurant && level <= 3) return {target, target, target};
    return {target, target + 20, target + 40};
}

void HudGuide::Start() {
    level_ = UpdateUIManager::CurrentLevelNumber;
    first_ = eng::world().activeSceneName() != "Table2New";
    if (eng::Text* t = levelText.alive()) t->text = "Level " + std::to_string(level_);
}

void HudGuide::Update(float) {
    const Target* t = target.alive();
    if (!t) return;
    const auto marks = starCoins(t->targetCoins, first_, level_);
    const float full = static_cast<float>(std::max(marks[2], 1));
    if (eng::Image* fill = barFill.alive())
        fill->fillAmount = std::clamp(static_cast<float>(t->coinsGot) / full, 0.0f, 1.0f);
    for (size_t i = 0; i < stars.size(); ++i) {
        eng::GameObject* star = stars[i].alive();
        if (!star) continue;
        // Marks that fall together stand side by side, so each star stays visible.
        const float spread = marks[0] == marks[2] ? (static_cast<float>(i) - 1) * 0.22f : 0;
        star->localPosition.x = barWidth * (static_cast<float>(marks[i]) / full - 0.5f) + spread;
        if (auto* look = star->get<eng::Image>())
            look->sprite = t->coinsGot >= marks[i] && t->targetCoins > 0 ? "star_on" : "star_off";
    }
    if (eng::Text* c = levelCoinsText.alive()) c->text = std::to_string(t->coinsGot);
}
