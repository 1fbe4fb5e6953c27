#pragma once
// What a player's time goes to, frame by frame, for the first hour of a campaign: interstitials
// met, seconds on loading bars, on the kitchen's panels (target and result) and on full-screen
// adverts, seconds of play, and stray taps (a tap that lands on a kitchen panel within its first
// 0.4 s, meant for what was under it a moment before). Reads the engine directly and runs no
// frame of its own, so a tallied campaign plays exactly as an untallied one.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {
class Engine;
}

namespace bot {

class HourTally {
  public:
    static constexpr double kHour = 3600;
    static constexpr double kStrayWindow = 0.4;

    // After each frame of dt seconds.
    void frame(eng::Engine& engine, double dt);
    // Before a press at a point of the 1200x800 view.
    void press(eng::Engine& engine, double x, double y);
    nlohmann::json summary() const;

  private:
    double seconds_ = 0;
    std::map<std::string, double> spent_;  // "loading", "panels", "adverts", "play", "menus"
    int interstitials_ = 0;
    int rewarded_ = 0;
    int strayTaps_ = 0;
    unsigned long long showing_ = 0;
    std::map<std::string, double> panelSince_;  // kitchen panel name -> tally time it appeared
};

}  // namespace bot
