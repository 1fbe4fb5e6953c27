#pragma once
// A short word that pops up, rises a little and fades: "Perfect!" over a guest who tips,
// "Ready!" over a stove whose item is done, "Burnt!" over one whose item burns, "Left angry" over
// a guest who ran out of patience, "Level up!" by the experience star. It only shows;
// nothing of the game's rules waits for it.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace feedback {

inline constexpr float kPopSeconds = 1.0f;
inline constexpr eng::Color kPerfect{1.0f, 0.78f, 0.1f, 1};
inline constexpr eng::Color kReady{0.3f, 0.8f, 0.3f, 1};
// The words that stand in for a warning sound, for a player who plays muted.
inline constexpr eng::Color kWarning{0.95f, 0.35f, 0.2f, 1};

// Under parent (null: the scene root) at a local spot; returns the pop, which removes itself.
// At the root the pop's box keeps inside the view: a stove at the edge still shows its word.
eng::GameObject* pop(eng::GameObject* parent, eng::Vec3 at, const std::string& word,
                     eng::Color color, float fontSize = 0.36f);

}  // namespace feedback
