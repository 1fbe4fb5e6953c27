/*
 * Drives the achievements panel through a real engine and scene. The constructor fills the store
 * and any replacement entries, then loads the scene and runs one frame, so the panel starts from
 * the given progress. After that, tests tap objects by path, let frames pass and read the entries
 * back through the manager. Steps that cannot go on without their object throw, while lookups of a
 * single entry return a fallback value.
 */
#include "tests/rewards/RewardsTestKit.h"

#include <stdexcept>

#include "app/shared/SimulatedAds.h"
#include "engine/Graphics.h"
#include "scenes/Game.h"
#include "tests/engine/EngineTestKit.h"

namespace rewardstest {

PanelRun::PanelRun(Options options) {
    eng::EngineConfig config;
    config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    if (options.store) config.store = std::move(options.store);
    engine_ = std::make_unique<eng::Engine>(std::move(config));
    // Has to happen before the scene is loaded, so that the panel is built from the replaced text.
    if (options.entries) engine_->resources().overrideText("achievements", *options.entries);
    // A returning player who has seen the second restaurant's announcement.
    engine_->store().setInt("t2lockpopUp", 1);
    // Runs after the line above, so a test can override t2lockpopUp through its own progress. Each
    // value holds one type, so just one of the three writes takes place.
    for (const auto& [key, value] : options.progress) {
        if (auto* i = std::get_if<int>(&value)) engine_->store().setInt(key, *i);
        if (auto* f = std::get_if<float>(&value)) engine_->store().setFloat(key, *f);
        if (auto* s = std::get_if<std::string>(&value)) engine_->store().setString(key, *s);
    }
    game::registerScenes(engine_->world());
    engine_->world().loadSceneNow(options.scene);
    frames(1);
}

void PanelRun::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine_->frame(dt);
}

void PanelRun::seconds(double s, float dt) {
    // Adding 0.5 rounds to the nearest frame. 0.05 seconds at 60 frames a second is 3 frames, even
    // if the division comes out slightly below 3.
    frames(static_cast<int>(s / dt + 0.5), dt);
}

eng::GameObject* PanelRun::at(const std::string& path) const {
    return engine_->world().findPath(path);
}

void PanelRun::tap(eng::GameObject* o) {
    enginetest::tapWorld(*engine_, o->position());
}

bool PanelRun::tap(const std::string& path) {
    eng::GameObject* o = at(path);
    // A hidden object counts as missing, because a player could not press it either.
    if (!o || !o->activeInHierarchy()) return false;
    tap(o);
    return true;
}

void PanelRun::openPanel() {
    if (!tap("Achievements/TrophyButton")) throw std::runtime_error("no trophy button");
    // Waits out the opening time and about three frames more, so later taps meet a panel at rest.
    seconds(AchievmentAndMissionManager::kOpenSeconds + 0.05);
}

void PanelRun::openTab(const std::string& tab) {
    if (!tap(std::string(kPanel) + "/" + tab + "Tab")) throw std::runtime_error("no tab " + tab);
    frames(2);
}

void PanelRun::closePanel() {
    if (!tap(std::string(kPanel) + "/CloseButton")) throw std::runtime_error("no close button");
}

AchievmentAndMissionManager& PanelRun::manager() {
    auto* m = engine_->world().findFirst<AchievmentAndMissionManager>(true);
    if (!m) throw std::runtime_error("the scene has no achievements panel");
    return *m;
}

Achievment* PanelRun::entry(const std::string& name) {
    // Empty references are passed over, and the first entry with the name wins.
    for (const auto& ref : manager().achivemnets)
        if (Achievment* e = ref.get(); e && e->name() == name) return e;
    return nullptr;
}

int PanelRun::place(const std::string& name) {
    Achievment* e = entry(name);
    // -1 cannot be a real place, so a missing entry isn't taken for the top one.
    return e ? e->gameObject()->siblingIndex() : -1;
}

int PanelRun::entriesInTab(const std::string& name) {
    Achievment* e = entry(name);
    // A found entry counts itself, so 0 means that no entry has this name.
    return e ? static_cast<int>(e->gameObject()->parent()->childCount()) : 0;
}

bool PanelRun::claimShown(const std::string& name) {
    Achievment* e = entry(name);
    return e && e->claimButton.get() && e->claimButton.get()->activeSelf();
}

std::string PanelRun::status(const std::string& name) {
    Achievment* e = entry(name);
    // The marker keeps a missing entry or label apart from a status text that is empty.
    return e && e->statusText.get() ? e->statusText.get()->text : "<none>";
}

std::string entriesFile(const std::string& entriesJson) {
    return "{\"entries\": [" + entriesJson + "]}";
}

}  // namespace rewardstest
