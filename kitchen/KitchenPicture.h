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

// World size of a kitchen picture at scale 1, upgrade and locked looks included.
std::optional<eng::Vec2> sizeOf(const std::string& picture);
// Sets the picture of o's SpriteRenderer, with its size when known. Nothing without a renderer.
void set(eng::GameObject* o, const std::string& picture);
// Shows or hides o's SpriteRenderer.
void show(eng::GameObject* o, bool on);

}  // namespace kitchenPicture
