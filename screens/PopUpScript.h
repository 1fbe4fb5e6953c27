#pragma once
// The pop-up layer of a screen. In the start scene it records the privacy consent and moves on
// at once; elsewhere it answers the back key with the quit prompt (main screen) or the rate-us
// prompt (the screens after it) once no panel is open over the screen (screens/OpenPanel.h), and
// opens the store, maker and privacy links. "No" and "Later" close their prompt and nothing else.
//
// Layout it relies on: both prompts are children of one pop-up object, which pops in when a
// prompt opens, and that object sits in a blocking layer (screens/ModalLayer.h).
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Widgets.h"

class PopUpScript : public eng::Component {
    ENG_COMPONENT(PopUpScript, eng::Component)
  public:
    eng::Ref<eng::GameObject> exit_game;
    eng::Ref<eng::GameObject> rate_game;
    // Link names of screens/Links.h.
    std::string Android_Rate_us_link;
    std::string Android_MoreGame_link;
    std::string Android_Privacy_policy_link;
    std::vector<std::string> In_House_Game_links;
    eng::Ref<eng::AudioSource> anim_sound;
    eng::Ref<eng::AudioSource> click_sound;
    eng::Ref<eng::ParticleBurst> particles;

    static constexpr float kPopSeconds = 0.5f;

    void fields(eng::FieldIO& io) override;
    void Start() override;
    void Update(float dt) override;

    void rate_btn_fun();
    void more_btn_fun();
    void privacy_btn_fun();
    void In_House_Advertisement(int n);  // n counts from 1
    void exit_game_btn_fun();
    void no_btn();
    void later_btn_fun();
    void stop_animator();

    // The object both prompts live in, which carries the pop-in.
    eng::GameObject* popUp() const;

  private:
    void showPrompt(eng::GameObject* prompt);
    void closePrompt(eng::GameObject* prompt);
    void click();
};
