#pragma once
// A developer's scene, reachable by name only, for trying every advert of the game without
// playing to it: an interstitial through the facade, a banner at each place in turn, and the
// watch-a-video offer on a stand-in of the upgrade screen's offer panel.
namespace eng {
class World;
}

namespace game {

inline constexpr const char* kAdvertsSampleScene = "AdvertsSample";

void registerAdvertsSample(eng::World& world);

}  // namespace game
