#pragma once
// The kitchen's calls into the tutorial; they do nothing in a scene without one.
#include <string>

namespace kitchenTutorial {

void off();
// Hides the current step, then shows the next step of id.
void offThenPlay(const std::string& id);
// A guided item opens at kitchen start, unless this is the level whose lesson opens it.
bool opensAtStart(int taughtOnLevel, int tutorialKey);

}  // namespace kitchenTutorial
