#pragma once
// The kitchen's calls into the tutorial; they do nothing in a scene without one.
#include <string>

namespace kitchenTutorial {

void off();
// Hides the current step, then shows the next step of id.
void offThenPlay(const std::string& id);

}  // namespace kitchenTutorial
