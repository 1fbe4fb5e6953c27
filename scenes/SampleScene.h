#pragma once
// A small scene that exercises every frontend path: pictures, a plain rectangle, texts, a
// looping tween and a button with a counter.
namespace eng {
class World;
}

namespace game {

inline constexpr const char* kSampleSceneName = "Sample";

void registerSampleScene(eng::World& world);

}  // namespace game
