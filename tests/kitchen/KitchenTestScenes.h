#pragma once
// The two kitchen scenes as the game builds them: counter side, stations, tutorial.
namespace eng {
class World;
}

namespace kitchentest {

void registerKitchenTestScenes(eng::World& w);

}  // namespace kitchentest
