#pragma once
// The objects that live for the whole run: the level catalogue, the menu and the goal counters.
// Every scene that needs them builds them; a copy built when they exist already removes itself.
namespace eng {
class World;
}

namespace game {

void buildCatalogues(eng::World& w);

// Builds them now if the run has none yet (the level hand-over before any scene holds them).
void ensureCatalogues(eng::World& w);

}  // namespace game
