#pragma once
// How well the bot plays: the settings that make it a new player or a tidy one.
#include <string>

namespace bot {

struct Skill {
    std::string name;
    double reaction = 0.6;  // game seconds between two looks at the kitchen while idle
    double perTap = 1.1;    // game seconds a tap takes, finger travel included
    // Planning ahead: a new player cooks only for the first waiting customer's orders; a tidy
    // one reads every order at the counter and keeps stoves busy before anything is ordered.
    bool planAhead = false;
    double mistakes = 0.05;  // share of taps that land beside their aim, or cooked items forgotten
};

inline Skill newPlayer() { return {"new", 0.6, 1.1, false, 0.05}; }
inline Skill tidyPlayer() { return {"tidy", 0.3, 0.7, true, 0.0}; }
// By name, for the command line: "new" or "tidy"; false for anything else.
inline bool skillNamed(const std::string& name, Skill& out) {
    if (name == "new") out = newPlayer();
    else if (name == "tidy") out = tidyPlayer();
    else return false;
    return true;
}

}  // namespace bot
