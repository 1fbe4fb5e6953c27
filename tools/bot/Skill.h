#pragma once
// How well the bot plays: the settings that make it a new, a middle or a tidy player, and the
// spread of real players around each of them.
#include <cstdint>
#include <string>

namespace bot {

struct Skill {
    std::string name;
    double reaction = 0.6;  // game seconds between two looks at the kitchen while idle
    double perTap = 1.1;    // game seconds a tap takes, finger travel included
    // Reading the counter: a new player cooks only for the first waiting customer's orders; the
    // others read every order in view and hand ready items to whoever wants them.
    bool readsEveryOrder = false;
    // Planning ahead: a tidy player keeps stoves busy before anything is ordered.
    bool planAhead = false;
    double mistakes = 0.05;  // share of taps that land beside their aim, or cooked items forgotten
    // Share of taps after which the player stops to think, and for about how long (half to one
    // and a half times `pause`): which guest next, which station.
    double hesitation = 0;
    double pause = 0;
    // A won level is replayed for its three stars until this many tries in all.
    int triesForThreeStars = 1;
};

inline Skill newPlayer() {
    return {"new", 0.6, 1.1, false, false, 0.05};
}
inline Skill middlePlayer() {
    return {"middle", 0.45, 0.9, true, false, 0.03};
}
inline Skill tidyPlayer() {
    return {"tidy", 0.3, 0.7, true, true, 0.0, 0, 0, 3};
}
// By name, for the command line: "new", "middle" or "tidy"; false for anything else.
inline bool skillNamed(const std::string& name, Skill& out) {
    if (name == "new")
        out = newPlayer();
    else if (name == "middle")
        out = middlePlayer();
    else if (name == "tidy")
        out = tidyPlayer();
    else
        return false;
    return true;
}

// One player of the population a skill stands for: reaction, tap time and mistakes drawn
// around the skill's settings, the same for every campaign of that seed. Reaction ranges over
// 0.7 to 1.4 times the setting, tap time over 0.9 to 1.2 times, mistakes and hesitation over
// 0.5 to 1.5 times; a tidy player's mistakes stay none. Players are slower more often than quicker.
Skill playerOf(const Skill& skill, uint64_t seed);

}  // namespace bot
