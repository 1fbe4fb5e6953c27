#pragma once
// Plays the achievements and missions panel headless in the real level selects: builds the
// engine on the shipped data (or on an entries file of the test's own), stores the player's
// progress, opens the scene, taps its objects through normal input and steps game time.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "rewards/Achievment.h"
#include "rewards/AchievmentAndMissionManager.h"

namespace rewardstest {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr const char* kPanel = "Achievements/AchievementsLayer/AchievementsPanel";

using Value = std::variant<int, float, std::string>;
using Progress = std::map<std::string, Value>;

struct Options {
    Progress progress;
    std::optional<std::string> entries;  // replaces data/achievements.json
    std::unique_ptr<eng::KeyValueStore> store;
    std::string scene = "LevelScene";
};

class PanelRun {
  public:
    explicit PanelRun(Options options);
    explicit PanelRun(const Progress& progress = {}) : PanelRun(with(progress)) {}
    static Options with(const Progress& progress) {
        Options o;
        o.progress = progress;
        return o;
    }

    eng::Engine& engine() { return *engine_; }
    eng::World& world() { return engine_->world(); }
    eng::KeyValueStore& store() { return engine_->store(); }

    void frames(int n, float dt = kFrame);
    void seconds(double s, float dt = kFrame);
    eng::GameObject* at(const std::string& path) const;
    // Presses and releases on the object's middle and runs a frame; false if it is not there.
    bool tap(const std::string& path);
    void tap(eng::GameObject* o);

    // The trophy button, then the tab named "Achievements" or "Missions".
    void openPanel();
    void openTab(const std::string& tab);
    void closePanel();

    AchievmentAndMissionManager& manager();
    // The entry of that goal name, shown or not.
    Achievment* entry(const std::string& name);
    // Its place among the entries of its tab, 0 at the top.
    int place(const std::string& name);
    int entriesInTab(const std::string& name);
    bool claimShown(const std::string& name);
    std::string status(const std::string& name);

  private:
    std::unique_ptr<eng::Engine> engine_;
};

// An entries file of the listed entries, written as in data/achievements.json.
std::string entriesFile(const std::string& entriesJson);

}  // namespace rewardstest
