#pragma once
// The settings panel: music and sound switches that persist, a progress reset behind its
// confirmation, and the privacy-policy link. Without a panel (the kitchens) it still applies the
// stored switches to the scene's sounds when the scene opens.
//
// Layout it relies on: the settings panel and the reset dialogue each sit in a blocking layer
// (screens/ModalLayer.h); the reset dialogue's first child is what pops in and out.
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

class Setting : public eng::Component {
    ENG_COMPONENT(Setting, eng::Component)
  public:
    eng::Ref<eng::GameObject> settings_dialouge;
    eng::Ref<eng::GameObject> reset_dialogue;
    eng::Ref<eng::AudioSource> bg_sound;
    eng::Ref<eng::Image> music_button;  // either switch may be missing from a scene
    eng::Ref<eng::Image> sound_button;
    std::string privacy_policy_link;  // a link name of screens/Links.h
    std::string music_on_sp;
    std::string sound_on_sp;
    std::string music_off_sp;
    std::string sound_off_sp;
    // The sources the sound switch turned off, so that exactly these come back on.
    std::vector<eng::Ref<eng::AudioSource>> temp_list;

    static constexpr float kOpenSeconds = 2;
    static constexpr float kCloseSeconds = 1;
    static constexpr float kDialogueInSeconds = 0.45f;
    static constexpr float kDialogueOutSeconds = 0.25f;

    void fields(eng::FieldIO& io) override;
    void Start() override;

    void OpenSettingsPanel();
    void CloseSettingsPanel();
    void MusicButton();
    void SoundsButton();
    void ShowReset_Dialogue();
    void CloseReset_Dialogue();
    // The dialogue's confirm button: every stored value goes, and the game starts over at the
    // main screen's place in the scene list.
    void ResetGameData();
    void PrivacypolicyLink();
    void EnableSound();
    void DisableSound();

  private:
    void musicOn();
    void musicOff();
    void showSwitch(eng::Image* button, const std::string& picture, bool on);
};
