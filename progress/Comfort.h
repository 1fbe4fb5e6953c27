#pragma once
// The player's comfort settings, read where they matter so that a change holds from the next
// moment on. Each is a switch in the store, off (0) by default; any other value reads as on.
#include "engine/Tween.h"

namespace eng {
class ParticleBurst;
}

namespace comfort {

// Texts over the world (menus, panels, the HUD) about a third larger.
bool largeText();
inline constexpr float kLargeTextScale = 1.3f;
// No countdown, and guests wait as long as it takes; coins, tips and stars as usual.
bool relaxed();
// Nothing shakes, bursts or pulses; what pops in grows without bouncing.
bool calmMotion();

// Until the player sets calm motion, it follows the system's wish for reduced motion (a browser's
// prefers-reduced-motion): on when the system asks for it. The player's own choice, either way,
// is never overridden.
void followSystemMotion(bool systemReducesMotion);

// Has the engine's drawing ask the store for the text size.
void apply();

// The ease of something popping in: the lively one, or calmly one that never overshoots.
eng::Ease pop(eng::Ease lively);
// Confetti and coin showers: none in calm motion.
void burst(eng::ParticleBurst* burst);

}  // namespace comfort
