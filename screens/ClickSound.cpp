/*
 * Looks the sound object up on each call and stays silent if it or its audio source is absent.
 */
#include "screens/ClickSound.h"

#include "engine/AudioSource.h"
#include "engine/Engine.h"

namespace screens {

void playSceneClick() {
    eng::GameObject* click = eng::world().find("Click");
    if (eng::AudioSource* s = click ? click->get<eng::AudioSource>() : nullptr)
        s->playOneShot(s->clip);
}

}  // namespace screens
