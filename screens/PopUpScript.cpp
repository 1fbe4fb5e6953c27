/*
 * Answers the back key with a quit or rate-us prompt and handles the buttons on those prompts.
 * showPrompt activates one prompt, shows the blocking layer around the shared pop-up object and
 * scales that object in; closePrompt undoes this at once, without a closing animation. Both reach
 * the shared object through popUp(), and link buttons pass their names to screens::openLink, which
 * ignores unknown ones.
 */
#include "screens/PopUpScript.h"

#include "catalogue/SceneNames.h"
#include "engine/Engine.h"
#include "progress/Comfort.h"
#include "progress/Preferences.h"
#include "screens/Links.h"
#include "screens/ModalLayer.h"
#include "screens/OpenPanel.h"

void PopUpScript::fields(eng::FieldIO& io) {
    io("exit_game", exit_game)("rate_game", rate_game)("Android_Rate_us_link",
                                                       Android_Rate_us_link)(
        "Android_MoreGame_link", Android_MoreGame_link)("Android_Privacy_policy_link",
                                                        Android_Privacy_policy_link)(
        "In_House_Game_links", In_House_Game_links)("anim_sound", anim_sound)(
        "click_sound", click_sound)("particles", particles);
}

void PopUpScript::Start() {
    Preferences::set_privacy_policy_scene(1);
    if (eng::world().activeSceneIndex() == game::kStartScenePosition &&
        Preferences::privacy_policy_scene() != 0)
        eng::world().loadScene(game::kLoadingScenePosition);
}

void PopUpScript::Update(float) {
    // The open panels must be asked first, as they take the key when they answer it. Only a press
    // left over reaches the prompts below.
    if (OpenPanel::backClosesTopmost() || !eng::engine().input().backPressedThisFrame()) return;
    const int position = eng::world().activeSceneIndex();
    if (position == game::kMainScenePosition)
        showPrompt(exit_game.alive());
    else if (position > game::kMainScenePosition)
        showPrompt(rate_game.alive());
}

// A screen may have only one of the two prompts, so either can lead to the shared parent.
eng::GameObject* PopUpScript::popUp() const {
    eng::GameObject* prompt = exit_game.get() ? exit_game.get() : rate_game.get();
    return prompt ? prompt->parent() : nullptr;
}

void PopUpScript::showPrompt(eng::GameObject* prompt) {
    if (!prompt) return;
    if (eng::AudioSource* s = anim_sound.alive()) s->play();
    prompt->setActive(true);
    if (eng::GameObject* p = popUp()) {
        screens::showLayerOf(p, true);
        // Starts from nothing so the pop has something to grow from; z stays at 1 throughout.
        p->localScale = {0, 0, 1};
        // The callback holds a Ref instead of a bare pointer, since this component may be gone by
        // the time the tween ends.
        screens::popTo(p, {1, 1, 1}, kPopSeconds, true, [self = eng::Ref<PopUpScript>(this)] {
            if (PopUpScript* s = self.alive()) s->stop_animator();
        });
    }
    comfort::burst(particles.alive());
}

void PopUpScript::click() {
    if (eng::AudioSource* s = click_sound.alive()) s->playOneShot(s->clip);
}

void PopUpScript::rate_btn_fun() {
    click();
    screens::openLink(Android_Rate_us_link);
}

void PopUpScript::more_btn_fun() {
    click();
    screens::openLink(Android_MoreGame_link);
}

void PopUpScript::privacy_btn_fun() {
    click();
    screens::openLink(Android_Privacy_policy_link);
}

void PopUpScript::In_House_Advertisement(int n) {
    click();
    // With three links, 3 opens index 2, while 0 and 4 give the click sound and nothing more.
    if (n < 1 || n > static_cast<int>(In_House_Game_links.size())) return;
    screens::openLink(In_House_Game_links[static_cast<size_t>(n - 1)]);
}

void PopUpScript::exit_game_btn_fun() {
    click();
    eng::engine().device().quit();
}

void PopUpScript::no_btn() {
    click();
    closePrompt(exit_game.alive());
}

// Later leaves the player where the prompt found them.
void PopUpScript::later_btn_fun() {
    click();
    closePrompt(rate_game.alive());
}

void PopUpScript::closePrompt(eng::GameObject* prompt) {
    // The tween has to stop before the scale is set to zero, or a pop-in still running would
    // enlarge the box again.
    stop_animator();
    if (eng::GameObject* p = popUp()) p->localScale = {0, 0, 1};
    if (prompt) prompt->setActive(false);
    // The cover goes with the last prompt, so the screen takes touches again.
    auto open = [](const eng::Ref<eng::GameObject>& r) { return r.get() && r.get()->activeSelf(); };
    // The closing prompt is already inactive here, so only the other one can keep the layer up.
    if (!open(exit_game) && !open(rate_game)) screens::showLayerOf(popUp(), false);
}

void PopUpScript::stop_animator() {
    if (eng::GameObject* p = popUp()) eng::tweens().kill(p);
}
