#pragma once
// The click of the screens' buttons: the audio of the scene object named "Click", played as a
// one-shot so it is heard out when the scene changes with it.
namespace screens {

void playSceneClick();

}  // namespace screens
