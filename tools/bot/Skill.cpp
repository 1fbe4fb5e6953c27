#include "tools/bot/Skill.h"

#include <random>

namespace bot {

Skill playerOf(const Skill& skill, uint64_t seed) {
    // Its own stream, apart from the mistakes of play, so the same seed is the same player
    // whatever else the campaign draws.
    std::mt19937_64 draw(seed * 0x9e3779b97f4a7c15ull + 0x5eed);
    auto around = [&](double value, double low, double high) {
        return value * std::uniform_real_distribution<double>(low, high)(draw);
    };
    Skill player = skill;
    player.reaction = around(skill.reaction, 0.7, 1.4);
    player.perTap = around(skill.perTap, 0.9, 1.2);
    player.mistakes = around(skill.mistakes, 0.5, 1.5);
    player.hesitation = around(skill.hesitation, 0.5, 1.5);
    return player;
}

}  // namespace bot
