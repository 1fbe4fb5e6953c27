#pragma once
// Turns the scene into the frame's draw list, and answers which touch area is on top.
#include "engine/DrawList.h"

namespace eng {

class World;
class Camera;
class GameObject;

void buildDrawList(const World& world, DrawList& out);

}  // namespace eng
