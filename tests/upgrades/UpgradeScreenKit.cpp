/*
 * Drives the upgrades screens of both restaurants for tests: it starts an engine with the game's
 * scenes, writes saved progress, taps and scrolls as a player would, and reads back what is shown.
 * SetUp comes first, then openLevelSelect or openUpgrades, because the lookups search the loaded
 * scene. Saved integers can be compared before and after an action, and the figures expected of a
 * row are worked out from its table of steps.
 */
#include "tests/upgrades/UpgradeScreenKit.h"

#include "app/shared/SimulatedAds.h"
#include "catalogue/SceneNames.h"
#include "engine/ScrollView.h"
#include "progress/Preferences.h"
#include "scenes/Game.h"
#include "screens/UpdateUIManager.h"
#include "tests/engine/EngineTestKit.h"
#include "upgrades/TableUpgrade.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/UpgradeRow.h"

namespace upgradetest {

void UpgradeScreen::SetUp() {
    eng::EngineConfig config;
    config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    engine_ = std::make_unique<eng::Engine>(std::move(config));
    game::registerScenes(engine_->world());
}

void UpgradeScreen::openLevelSelect(int restaurant, const Keys& keys) {
    // Progress is written before the scene loads, so the scene starts up with it; a key that
    // setInt refuses ends the method here.
    for (const auto& [key, value] : keys) ASSERT_TRUE(Preferences::setInt(key, value)) << key;
    ASSERT_TRUE(
        engine_->world().loadSceneNow(restaurant == 0 ? game::kLevelScene : game::kT2LevelScene));
    engine_->frame(kFrame);
}

void UpgradeScreen::openUpgrades(int restaurant, const Keys& keys) {
    openLevelSelect(restaurant, keys);
    tap("LevelSelect/UpgradesButton");
    ASSERT_TRUE(panelShown());
}

void UpgradeScreen::step(float seconds) {
    // Adding 0.5 before the cut rounds to the nearest frame, so a quotient of 29.999 gives 30
    // frames and not 29.
    int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) engine_->frame(kFrame);
}

void UpgradeScreen::tap(eng::GameObject* o) {
    ASSERT_NE(o, nullptr);
    enginetest::tapWorld(*engine_, o->position());
}

eng::GameObject* UpgradeScreen::at(const std::string& path) const {
    return engine_->world().findPath(path);
}

UpgradeManager* UpgradeScreen::manager() const {
    return engine_->world().findFirst<UpgradeManager>(true);
}
UpdateUIManager* UpgradeScreen::ui() const {
    return engine_->world().findFirst<UpdateUIManager>(true);
}

// Searches the kitchen list first, then the ingredients, skipping empty references, and gives null
// when no class name matches. The cast needs the matching component to be a TableUpgrade.
TableUpgrade* UpgradeScreen::row(const std::string& className) const {
    UpgradeManager* m = manager();
    for (auto* rows : {&m->upgradesKitchen, &m->upgradesIngredients})
        for (const auto& r : *rows)
            if (r.get() && className == r.get()->typeName())
                return static_cast<TableUpgrade*>(r.get());
    return nullptr;
}

void UpgradeScreen::bringIntoView(TableUpgrade* r) {
    ASSERT_NE(r, nullptr);
    const bool kitchen = r->row()->tab == UpgradeTab::Kitchen;
    tap(kitchen ? "UpgradeScreen/UpgradesPannel/Board/KitchenTab"
                : "UpgradeScreen/UpgradesPannel/Board/IngredientTab");
    eng::GameObject* list = kitchen ? ui()->kitchenPannel.get() : ui()->ingredientPannel.get();
    eng::Vec2 s = engine_->camera().worldToScreen(list->position());
    // Back to the top, then a notch a row until the row shows.
    engine_->input().wheel(s.x, s.y, -100);
    engine_->frame(kFrame);
    // A row outside the visible part is inactive, which is how the loop knows when to stop; the
    // limit of 60 turns a row that never shows into a failed test instead of an endless loop.
    for (int i = 0; i < 60 && !r->gameObject()->activeInHierarchy(); ++i) {
        engine_->input().wheel(s.x, s.y, 1);
        engine_->frame(kFrame);
    }
    ASSERT_TRUE(r->gameObject()->activeInHierarchy()) << r->typeName();
}

void UpgradeScreen::buy(TableUpgrade* r) {
    bringIntoView(r);
    tap(r->updateBt.get());
}

bool UpgradeScreen::offerShown() const {
    eng::GameObject* o = manager()->shopPannel.get();
    return o && o->activeInHierarchy();
}
bool UpgradeScreen::panelShown() const {
    eng::GameObject* o = ui()->UpgradesPannel.get();
    return o && o->activeInHierarchy();
}

bool UpgradeScreen::shown(const eng::Ref<eng::Text>& t) {
    return t.get() && t.get()->gameObject()->activeSelf();
}
std::string UpgradeScreen::text(const eng::Ref<eng::Text>& t) {
    return t.get() ? t.get()->text : "<none>";
}

Keys UpgradeScreen::snapshot() {
    Keys k;
    for (const auto& key : Preferences::intKeys()) k[key.key] = Preferences::getInt(key.key);
    return k;
}

// Both maps should come from snapshot(), because at() throws for a key missing from before. A
// value going from 3 to 5 comes out as 5; unchanged keys are left out.
Keys UpgradeScreen::changed(const Keys& before, const Keys& after) {
    Keys out;
    for (const auto& [key, value] : after)
        if (before.at(key) != value) out[key] = value;
    return out;
}

Figures freshFigures(const UpgradeRow& r, int level) {
    const UpgradeStep& s = r.steps[level];
    // kKeep in a step means the row's scene value stands: with sceneGems 2, kKeep gives 2, and any
    // other step value is used as it is. Coins and xp have no such fallback.
    auto pick = [](int value, int scene) { return value == kKeep ? scene : value; };
    return {s.coins, pick(s.gems, r.sceneGems), s.xp, pick(s.quantity, r.sceneQuantity),
            pick(s.advantage, r.sceneAdvantage)};
}

}  // namespace upgradetest
