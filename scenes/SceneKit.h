#pragma once
// Small helpers the scene builders share: pictures, texts and buttons laid out in world units.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Math.h"
#include "engine/World.h"

namespace game::kit {

// Outline brown of the art and the cream of its panels, for texts drawn over them.
inline constexpr eng::Color kInk{0.35f, 0.22f, 0.15f, 1};
inline constexpr eng::Color kWhite{1, 1, 1, 1};
inline constexpr eng::Color kPenaltyRed{0.86f, 0.2f, 0.18f, 1};
// The outline brown, see-through: the shade behind a panel.
inline constexpr eng::Color kCoverShade{0.17f, 0.1f, 0.06f, 0.55f};

// A world picture; until a picture's art exists it shows as a tinted block of its size.
eng::SpriteRenderer* sprite(eng::GameObject* obj, const std::string& picture, eng::Vec2 size,
                            const std::string& layer, int order);
// A UI picture (on a canvas).
eng::Image* image(eng::GameObject* obj, const std::string& picture, eng::Vec2 size, int order = 0);

eng::GameObject* object(eng::World& w, const std::string& name, eng::GameObject* parent,
                        eng::Vec3 at);
eng::Text* text(eng::World& w, const std::string& name, eng::GameObject* parent, eng::Vec3 at,
                const std::string& content, float fontSize, eng::Color color = kInk,
                eng::Vec2 box = {4, 0.8f});
// A UI button: picture, touch area, optional label and what a click does.
eng::GameObject* button(eng::World& w, const std::string& name, eng::GameObject* parent,
                        eng::Vec3 at, const std::string& picture, eng::Vec2 size,
                        const std::string& label, std::function<void()> onClick);

// A shade over the whole view (a little more) that takes every touch meant for what lies under
// it: the back of a panel that blocks its screen.
eng::Image* cover(eng::GameObject* obj, eng::Color shade = kCoverShade);

// Makes a panel or prompt one of the screen's open panels while it is shown (screens/OpenPanel.h):
// while it is the topmost, the back key does `onBack` (its close, "No", "Later") and nothing else.
// Without onBack the key is spent on the panel.
void backAnswers(eng::GameObject* panel, std::function<void()> onBack);
// A panel that opens over the play area, unasked, ignores taps for its first moment
// (eng::TapGuard): a tap meant for the kitchen must not press its buttons.
void holdOffTaps(eng::GameObject* panel);

// A burst of coins or gems flying out of a reward, switched off until its reward is paid.
eng::GameObject* rewardBurst(eng::World& w, const std::string& name, eng::GameObject* parent,
                             eng::Vec3 at, const std::string& picture);

}  // namespace game::kit
