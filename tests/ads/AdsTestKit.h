#pragma once
// The game's adverts headless on the simulated SDK: the real scenes registered, game time
// stepped in frames, the SDK's adverts and the engine's hold on time and sound read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/AdsManager.h"
#include "ads/BriskoAds.h"
#include "app/shared/SimulatedAds.h"
#include "engine/Engine.h"
#include "scenes/Game.h"
#include "tests/engine/EngineTestKit.h"

namespace adstest {

inline constexpr float kFrame = 1.0f / 60.0f;

inline eng::EngineConfig dataConfig() {
    eng::EngineConfig c;
    c.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    c.dataDir = COUNTER_RUSH_DATA_DIR;
    return c;
}

class AdsRun {
  public:
    AdsRun() { game::registerScenes(e.world()); }

    eng::Engine e{dataConfig()};
    eng::SimulatedAds& sdk = static_cast<eng::SimulatedAds&>(e.ads());
    eng::FakeDevice& device = static_cast<eng::FakeDevice&>(e.device());
    eng::RecordingAudio& audio = static_cast<eng::RecordingAudio&>(e.audio());

    eng::World& world() { return e.world(); }
    double time() { return e.clock().time; }
    // Frames of real time; game time follows unless an advert holds it.
    void seconds(double s) {
        const int frames = static_cast<int>(std::lround(s / kFrame));
        for (int i = 0; i < frames; ++i) e.frame(kFrame);
    }
    // Steps until game time reaches t (from the run's start); an advert left holding game time
    // fails the test instead of stepping for ever.
    void until(double t) {
        for (int frames = 0; time() < t - 1e-6; ++frames) {
            if (frames > 3600 + t / kFrame) {
                ADD_FAILURE() << "game time stands still at " << time() << " s";
                return;
            }
            e.frame(kFrame);
        }
    }

    // The controller as the start scene makes it: an object with the identifiers and the
    // controller, created between frames.
    AdsManager* controller() {
        eng::GameObject* o = world().create("AdsManager");
        o->add<BriskoAds>();
        return o->add<AdsManager>();
    }

    // For tests of the SDK's and the counters' own rules: the frequency cap lifted.
    static constexpr InterstitialCap kUncapped{false, 0, 0};

    int interstitialLoads() const { return sdk.loadsStarted(eng::AdFormat::Interstitial); }
    bool interstitialReady() const {
        const AdsManager* m = AdsManager::instance.alive();
        return m && sdk.isLoaded(m->interstitial);
    }
    void tapAt(eng::Vec3 at) { enginetest::tapWorld(e, at); }
    void tap(const eng::GameObject* o) {
        ASSERT_NE(o, nullptr);
        tapAt(o->position());
    }
    // The player's tap on the close button of the advert on screen.
    void tapClose() { tap(world().findPath("SimulatedAdvert/Close")); }
};

}  // namespace adstest
