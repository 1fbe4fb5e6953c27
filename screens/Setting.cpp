/*
 * Runs the settings panel, its music and sound switches and the reset dialogue. Each switch is a
 * stored value, 0 for on and 1 for off; Start applies both, and a button press flips the value,
 * acts on the audio sources and repaints the switch. temp_list links the two halves of the sound
 * switch: DisableSound records what it silenced and EnableSound revives just that. Panels open and
 * close through the ModalLayer helpers.
 */
#include "screens/Setting.h"

#include "catalogue/SceneNames.h"
#include "engine/Engine.h"
#include "progress/Preferences.h"
#include "screens/Links.h"
#include "screens/ModalLayer.h"

namespace {

// Until a switch's art exists it shows its state as a colour.
constexpr eng::Color kSwitchOn{0.45f, 0.75f, 0.35f, 1};
constexpr eng::Color kSwitchOff{0.6f, 0.6f, 0.6f, 1};

// The reset dialogue's own box, which pops in and out inside the dialogue.
eng::GameObject* dialogueBox(eng::GameObject* dialogue) {
    return dialogue ? dialogue->child(0) : nullptr;
}

}  // namespace

void Setting::fields(eng::FieldIO& io) {
    io("settings_dialouge", settings_dialouge)("reset_dialogue", reset_dialogue)(
        "bg_sound", bg_sound)("music_button", music_button)("sound_button", sound_button)(
        "privacy_policy_link", privacy_policy_link)("music_on_sp", music_on_sp)(
        "sound_on_sp", sound_on_sp)("music_off_sp", music_off_sp)("sound_off_sp", sound_off_sp)(
        "temp_list", temp_list);
}

// A stored value other than 0 or 1 leaves both the sources and the switch as the scene has them
// until the button is pressed.
void Setting::Start() {
    const int music = Preferences::music();
    if (music == 0) {
        musicOn();
        showSwitch(music_button.alive(), music_on_sp, true);
    } else if (music == 1) {
        musicOff();
        showSwitch(music_button.alive(), music_off_sp, false);
    }
    const int sounds = Preferences::sounds();
    if (sounds == 0) {
        EnableSound();
        showSwitch(sound_button.alive(), sound_on_sp, true);
    } else if (sounds == 1) {
        DisableSound();
        showSwitch(sound_button.alive(), sound_off_sp, false);
    }
}

void Setting::musicOn() {
    eng::AudioSource* s = bg_sound.alive();
    if (!s) return;
    // The sound switch may have turned the source off with the effects.
    s->setEnabled(true);
    // DisableSound also comes through here, so a track already playing is left to run on instead
    // of starting over.
    if (!s->isPlaying()) s->play();
}

void Setting::musicOff() {
    if (eng::AudioSource* s = bg_sound.alive()) {
        s->stop();
        s->setEnabled(false);
    }
}

// Sprite and colour are set together each time, so a switch whose two pictures are not both
// present never shows one state's picture with the other's tint.
void Setting::showSwitch(eng::Image* button, const std::string& picture, bool on) {
    if (!button) return;
    if (eng::engine().resources().pictureExists(picture)) {
        button->sprite = picture;
        button->color = eng::Color{};
    } else {
        button->sprite.clear();
        button->color = on ? kSwitchOn : kSwitchOff;
    }
}

void Setting::DisableSound() {
    eng::AudioSource* music = bg_sound.alive();
    // The scene's own sources only: whatever outlives the scene is not this panel's to silence.
    for (const auto& root : eng::world().roots()) {
        if (root->dontDestroyOnLoad) continue;
        for (eng::AudioSource* s : root->getInChildren<eng::AudioSource>(true)) {
            // Sources already off are not recorded, so EnableSound will not wake one the scene
            // keeps silent. With one source on and one off, only the first enters temp_list. A
            // repeated call finds the recorded sources disabled and adds no duplicates.
            if (s == music || !s->enabled() || s->destroying()) continue;
            temp_list.emplace_back(s);
            s->setEnabled(false);
        }
    }
    // Music follows its own switch, so it keeps playing with the effects off.
    if (Preferences::music() == 0)
        musicOn();
    else
        musicOff();
}

void Setting::EnableSound() {
    // Sources destroyed since they were recorded are skipped.
    for (auto& r : temp_list)
        if (eng::AudioSource* s = r.alive()) s->setEnabled(true);
    // Emptied so the next DisableSound starts a fresh record.
    temp_list.clear();
    // Comes after the loop so that, whatever the list switched on, a stored 1 still leaves the
    // music off.
    if (Preferences::music() == 1) musicOff();
}

void Setting::MusicButton() {
    // Any value but 0 reads as off, so a strange stored value never leaves a dead switch.
    if (Preferences::music() != 0) {
        Preferences::set_music(0);
        musicOn();
        showSwitch(music_button.alive(), music_on_sp, true);
    } else {
        Preferences::set_music(1);
        musicOff();
        showSwitch(music_button.alive(), music_off_sp, false);
    }
}

void Setting::SoundsButton() {
    if (Preferences::sounds() != 0) {
        Preferences::set_sounds(0);
        EnableSound();
        showSwitch(sound_button.alive(), sound_on_sp, true);
    } else {
        Preferences::set_sounds(1);
        DisableSound();
        showSwitch(sound_button.alive(), sound_off_sp, false);
    }
}

// The scale is not reset first, so a panel caught while closing grows back from the size it has
// reached.
void Setting::OpenSettingsPanel() {
    eng::GameObject* panel = settings_dialouge.alive();
    if (!panel) return;
    screens::showLayerOf(panel, true);
    screens::popTo(panel, {1, 1, 1}, kOpenSeconds, true);
}

void Setting::CloseSettingsPanel() {
    eng::GameObject* panel = settings_dialouge.alive();
    if (!panel) return;
    // The panel gives up the back key now, but its layer stays until the shrink ends, so the cover
    // keeps blocking touches in the meantime.
    screens::closingPanel(panel);
    eng::Ref<eng::GameObject> ref(panel);
    // The panel may be destroyed before the tween ends, for example by a scene change, so the
    // callback checks a Ref.
    screens::popTo(panel, {0, 0, 1}, kCloseSeconds, false, [ref] {
        if (eng::GameObject* p = ref.alive()) screens::showLayerOf(p, false);
    });
}

void Setting::ShowReset_Dialogue() {
    eng::GameObject* dialogue = reset_dialogue.alive();
    if (!dialogue) return;
    screens::showLayerOf(dialogue, true);
    // Only the inner box is animated; the dialogue itself has to stand at full size or the box
    // would be scaled down with it.
    dialogue->localScale = {1, 1, 1};
    if (eng::GameObject* box = dialogueBox(dialogue)) {
        box->localScale = {0, 0, 1};
        screens::popTo(box, {1, 1, 1}, kDialogueInSeconds, true);
    }
}

void Setting::CloseReset_Dialogue() {
    // A missing dialogue needs no check of its own: it yields no box, and the layer helpers accept
    // null.
    eng::GameObject* dialogue = reset_dialogue.alive();
    eng::GameObject* box = dialogueBox(dialogue);
    screens::closingPanel(dialogue);
    // Without a box there is no tween whose end could hide the layer, so it is hidden immediately.
    if (!box) {
        screens::showLayerOf(dialogue, false);
        return;
    }
    eng::Ref<eng::GameObject> ref(dialogue);
    screens::popTo(box, {0, 0, 1}, kDialogueOutSeconds, false, [ref] {
        if (eng::GameObject* d = ref.alive()) screens::showLayerOf(d, false);
    });
}

void Setting::ResetGameData() {
    // This erases the whole store, not selected keys, and comes before the load so the main scene
    // starts from the emptied data.
    eng::engine().store().deleteAll();
    CloseReset_Dialogue();
    eng::world().loadScene(game::kMainScenePosition);
}

// The result of openLink is not used: the panel closes even when the name is unknown and nothing
// opens.
void Setting::PrivacypolicyLink() {
    screens::openLink(privacy_policy_link);
    CloseSettingsPanel();
}
