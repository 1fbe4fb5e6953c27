#include "rewards/AchievmentAndMissionHandler.h"

#include <string>

#include "engine/Engine.h"

namespace {

int readGoal(const char* key) { return eng::engine().store().getInt(key, 0); }

void writeGoal(const char* key, bool adds, int value) {
    auto& store = eng::engine().store();
    store.setInt(key, adds ? store.getInt(key, 0) + value : value);
}

}  // namespace

#define COUNTER_RUSH_DEFINE_GOAL(property, key, adds)                                     \
    int AchievmentAndMissionHandler::property() const { return readGoal(key); }           \
    void AchievmentAndMissionHandler::set_##property(int value) { writeGoal(key, adds, value); }
COUNTER_RUSH_TRACKED_GOALS(COUNTER_RUSH_DEFINE_GOAL)
#undef COUNTER_RUSH_DEFINE_GOAL

int AchievmentAndMissionHandler::count(std::string_view key) {
    return eng::engine().store().getInt(std::string(key), 0);
}

void AchievmentAndMissionHandler::Awake() {
    if (instance.alive() && instance.get() != this) {
        eng::destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->dontDestroyOnLoad = true;
}

void AchievmentAndMissionHandler::OnDestroy() {
    if (instance.get() == this) instance.reset();
}
