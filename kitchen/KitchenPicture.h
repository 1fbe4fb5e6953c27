#pragma once
// Kitchen objects change pictures as they cook or land on a plate; each picture is drawn at the
// size the art is made for, so a patty on a stove and the same patty in a bun both look right.
#include <optional>
#include <string>

#include "engine/Math.h"

namespace eng {
class GameObject;
}

namespace kitchenPicture {

// The kitchen holds many stations below the counter, so it draws its art a little smaller.
inline constexpr float kDrawScale = 0.75f;

// World size at which the kitchen draws a picture, upgrade and locked looks included.
std::optional<eng::Vec2> sizeOf(const std::string& picture);
// Sets the picture of o's SpriteRenderer, with its size when known. Nothing without a renderer.
void set(eng::GameObject* o, const std::string& picture);
// Shows or hides o's SpriteRenderer.
void show(eng::GameObject* o, bool on);

}  // namespace kitchenPicture
