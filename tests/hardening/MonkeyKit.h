#pragma once
// The monkey's player: random presses, drags, releases and back keys across every scene, seeded
// and so repeatable, with the game's rules checked after every event (a broken rule is a fatal
// test failure naming the event and the seed).
#include <cstdint>
#include <functional>

#include "engine/Engine.h"

namespace monkey {

// The number in the environment variable, or fallback when it is unset.
long long fromEnvironment(const char* name, long long fallback);

struct Hooks {
    std::function<void(long long event)> beforeEvent;
    std::function<void(double milliseconds)> frameTook;  // each frame's wall time
};

// Plays `events` events on a fresh engine from the game's first scene.
void play(eng::Engine& e, long long events, uint64_t seed, const Hooks& hooks = {});

}  // namespace monkey
