#include "scenes/LevelSelectScenes.h"
namespace game {
void registerLevelSelectScenes(eng::World&) {}
}
