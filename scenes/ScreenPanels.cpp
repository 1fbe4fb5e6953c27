/*
 * Builds the overlays of a screen: the settings button and panel, the export and import panels,
 * the reset question, and the quit and rate prompts. The builders create the objects under a
 * canvas root, store the ones a controller needs in its fields, and wire buttons and the back key
 * to the controller's methods through `call`. Setting and TransferPanel share one root, while
 * PopUpScript has another with the same canvas order. The settings panel has to be built first,
 * because the transfer row and the comfort button hang on it.
 */
#include "scenes/ScreenPanels.h"

#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/DrawList.h"
#include "engine/Graphics.h"
#include "engine/Widgets.h"
#include "scenes/ComfortPanel.h"
#include "scenes/SceneKit.h"
#include "scenes/TransferPanel.h"
#include "screens/Links.h"
#include "screens/PopUpScript.h"
#include "screens/Setting.h"

namespace game {
namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

// Above every canvas of the screens themselves.
constexpr int kPanelsCanvasOrder = 100;
constexpr Vec3 kSettingsButtonAt{6.8f, 4.4f, 0};
constexpr Vec2 kRoundButtonSize{0.9f, 0.9f};
constexpr Vec2 kIconSize{0.55f, 0.55f};
constexpr Vec2 kSettingsPanelSize{7, 6};
constexpr Vec2 kPromptSize{7, 4.4f};
constexpr Vec2 kSwitchSize{2.0f, 0.9f};
// Wide enough for "Reset progress" and "Privacy policy" with room for the pill's round ends.
constexpr Vec2 kWideButtonSize{4.3f, 0.8f};
constexpr Vec2 kAnswerSize{2.2f, 0.85f};
constexpr Vec2 kPromptTextBox{5.6f, 0.9f};
// The 2 wide switch covers x 0.2 to 2.2 and its 2.4 wide label box -2.4 to 0, so they do not
// touch. Widening either means moving these.
constexpr float kSwitchX = 1.2f;
constexpr float kSwitchLabelX = -1.2f;
constexpr eng::Color kPromptShade{0, 0, 0, 0.45f};

// Turns a method without arguments into a click action. The target is held through a Ref, so a
// click that comes after the component is gone does nothing instead of calling into a dead object.
template <class T>
std::function<void()> call(T* target, void (T::*op)()) {
    return [ref = eng::Ref<T>(target), op] {
        if (T* t = ref.alive()) (t->*op)();
    };
}

// A layer that blocks the screen while its panel is up (screens/ModalLayer.h): hidden, with the
// full-screen cover as its first child.
GameObject* blockingLayer(eng::World& w, const char* name, GameObject* parent) {
    GameObject* layer = kit::object(w, name, parent, {});
    kit::cover(kit::object(w, "Cover", layer, {}), kPromptShade);
    // The caller hangs its panel under this layer afterwards. The panel's own switch stays on, so
    // the layer is what has to be activated to show it, and the cover comes and goes with it.
    layer->setActive(false);
    return layer;
}

GameObject* roundButton(eng::World& w, const char* name, GameObject* parent, Vec3 at, Vec2 size,
                        const char* icon, std::function<void()> onClick) {
    GameObject* b = kit::button(w, name, parent, at, "button_round", size, "", std::move(onClick));
    // Order 6 is one above the button's picture at 5, so the icon is drawn over it.
    kit::image(kit::object(w, "Icon", b, {}), icon, kIconSize, 6);
    return b;
}

GameObject* buildSettingsPanel(eng::World& w, GameObject* root, Setting* s) {
    GameObject* panel =
        kit::object(w, "SettingsPanel", blockingLayer(w, "SettingsLayer", root), {});
    kit::image(panel, "panel_settings", kSettingsPanelSize);
    // Starts shrunk to nothing in x and y. Activating the layer is not enough to see the panel:
    // its scale has to be raised too.
    panel->localScale = {0, 0, 1};
    kit::text(w, "Title", panel, {0, 2.55f, 0}, "Settings", 0.42f, kit::kWhite);

    // Set before the switches are built, because the "on" names are also the pictures the two
    // buttons start with.
    s->music_on_sp = "switch_music_on";
    s->music_off_sp = "switch_music_off";
    s->sound_on_sp = "switch_sound_on";
    s->sound_off_sp = "switch_sound_off";
    // Each switch with its name to its left, in the inset box under the panel's emblem.
    GameObject* music = kit::button(w, "MusicSwitch", panel, {kSwitchX, 0.85f, 0}, s->music_on_sp,
                                    kSwitchSize, "", call(s, &Setting::MusicButton));
    GameObject* sound = kit::button(w, "SoundSwitch", panel, {kSwitchX, -0.2f, 0}, s->sound_on_sp,
                                    kSwitchSize, "", call(s, &Setting::SoundsButton));
    kit::text(w, "MusicLabel", panel, {kSwitchLabelX, 0.85f, 0}, "Music", 0.36f, kit::kInk,
              {2.4f, 0.6f});
    kit::text(w, "SoundLabel", panel, {kSwitchLabelX, -0.2f, 0}, "Sound", 0.36f, kit::kInk,
              {2.4f, 0.6f});
    // Both switches are built looking "on", whatever the player has chosen. Setting gets their
    // images so that it can change the picture to match.
    s->music_button = music->get<eng::Image>();
    s->sound_button = sound->get<eng::Image>();
    // At 0.8 high this button covers y -1.6 to -0.8 and the next one -2.55 to -1.75, which leaves
    // 0.15 between them and keeps both above the panel's bottom edge at -3.
    kit::button(w, "ResetButton", panel, {0, -1.2f, 0}, "button_red", kWideButtonSize,
                "Reset progress", call(s, &Setting::ShowReset_Dialogue));
    kit::button(w, "PrivacyButton", panel, {0, -2.15f, 0}, "button_orange", kWideButtonSize,
                "Privacy policy", call(s, &Setting::PrivacypolicyLink));
    roundButton(w, "CloseButton", panel, {3.05f, 2.55f, 0}, {0.8f, 0.8f}, "icon_close",
                call(s, &Setting::CloseSettingsPanel));
    // The back key runs the same method as the close button, so there is one way of closing to
    // maintain.
    kit::backAnswers(panel, call(s, &Setting::CloseSettingsPanel));
    s->settings_dialouge = panel;
    s->privacy_policy_link = screens::kPrivacyPolicyLink;
    return panel;
}

// A prompt's title sits on its ribbon; the question under the emblem, in the inset box.
void promptTexts(eng::World& w, GameObject* box, const char* title, const char* question) {
    // With a height of 4.4 the prompt's top edge is at y 2.2, so the title's 0.6 high box, from
    // 1.44 to 2.04, stays just inside it.
    kit::text(w, "Title", box, {0, 1.74f, 0}, title, 0.38f, kit::kWhite, {4.6f, 0.6f});
    kit::text(w, "Question", box, {0, -0.22f, 0}, question, 0.32f, kit::kInk, kPromptTextBox)
        ->wrap = true;
}

void buildResetDialogue(eng::World& w, GameObject* root, Setting* s) {
    GameObject* dialogue =
        kit::object(w, "ResetDialogue", blockingLayer(w, "ResetLayer", root), {});
    // The first child is what pops in and out.
    GameObject* box = kit::object(w, "Box", dialogue, {});
    // Picture, texts and answers all hang under the box, so they scale as one. The dialogue around
    // it keeps its own scale and is the object that Setting receives and the back key is tied to.
    kit::image(box, "panel_confirm", kPromptSize);
    promptTexts(w, box, "Reset progress", "Delete all progress? This cannot be undone.");
    kit::button(w, "YesButton", box, {-1.4f, -1.3f, 0}, "button_red", kAnswerSize, "Yes",
                call(s, &Setting::ResetGameData));
    kit::button(w, "NoButton", box, {1.4f, -1.3f, 0}, "button_green", kAnswerSize, "No",
                call(s, &Setting::CloseReset_Dialogue));
    kit::backAnswers(dialogue, call(s, &Setting::CloseReset_Dialogue));
    s->reset_dialogue = dialogue;
}

// A prompt's answer: the pop-up plays its own click, so the button's is left silent.
void answer(eng::World& w, const char* name, GameObject* prompt, float x, const char* picture,
            const char* label, std::function<void()> onClick) {
    GameObject* b = kit::button(w, name, prompt, {x, -1.3f, 0}, picture, kAnswerSize, label,
                                std::move(onClick));
    // This works on a finished button because the click made by kit::button looks up the clip when
    // pressed instead of keeping a copy.
    b->get<eng::AudioSource>()->clip.clear();
}

GameObject* prompt(eng::World& w, const char* name, GameObject* popUp, const char* picture,
                   const char* title, const char* question) {
    GameObject* p = kit::object(w, name, popUp, {});
    kit::image(p, picture, kPromptSize);
    promptTexts(w, p, title, question);
    // The prompts share one layer and one place, so each has a switch of its own. Showing one
    // takes the layer and that prompt active and their common parent scaled up, with the other
    // prompt left off.
    p->setActive(false);
    return p;
}

// --- Moving progress between devices: its row under the settings panel and its two panels ---

constexpr Vec2 kTransferButtonSize{2.6f, 0.8f};
// 6.2 wide in a panel of 7 leaves a margin of 0.4 on each side.
constexpr Vec2 kTransferTextBox{6.2f, 0.8f};
constexpr float kTransferButtonsY = -2.15f;

GameObject* transferPanel(eng::World& w, const char* name, GameObject* root, const char* title,
                          TransferPanel* t, void (TransferPanel::*close)()) {
    // The layer is named after its panel, for example "ExportPanelLayer" for "ExportPanel". The
    // joined string is a temporary that lives only until this statement ends, so blockingLayer
    // must not keep the pointer.
    GameObject* panel =
        kit::object(w, name, blockingLayer(w, (std::string(name) + "Layer").c_str(), root), {});
    kit::image(panel, "panel_settings", kSettingsPanelSize);
    panel->localScale = {0, 0, 1};
    kit::text(w, "Title", panel, {0, 2.55f, 0}, title, 0.42f, kit::kWhite, {5.2f, 0.7f});
    roundButton(w, "CloseButton", panel, {3.05f, 2.55f, 0}, {0.8f, 0.8f}, "icon_close",
                call(t, close));
    kit::backAnswers(panel, call(t, close));
    return panel;
}

eng::Text* wrapped(eng::World& w, const char* name, GameObject* parent, float y,
                   const std::string& text, float size, Vec2 box = kTransferTextBox) {
    eng::Text* t = kit::text(w, name, parent, {0, y, 0}, text, size, kit::kInk, box);
    t->wrap = true;
    return t;
}

void buildExportPanel(eng::World& w, GameObject* root, TransferPanel* t) {
    GameObject* panel =
        transferPanel(w, "ExportPanel", root, "Export progress", t, &TransferPanel::CloseExport);
    wrapped(w, "Hint", panel, 1.1f, "Type this code on your other device:", 0.24f);
    // The code and file texts start empty; TransferPanel gets pointers to both so that it can fill
    // them in.
    t->codeText = wrapped(w, "Code", panel, -0.1f, "", 0.34f, {6.2f, 1.8f});
    t->fileText = wrapped(w, "File", panel, -1.35f, "", 0.22f, {6.2f, 0.9f});
    kit::button(w, "CopyButton", panel, {-1.45f, kTransferButtonsY, 0}, "button_green",
                kTransferButtonSize, "Copy code", call(t, &TransferPanel::CopyCode));
    kit::button(w, "DoneButton", panel, {1.45f, kTransferButtonsY, 0}, "button_orange",
                kTransferButtonSize, "Done", call(t, &TransferPanel::CloseExport));
    t->exportPanel = panel;
}

void buildImportPanel(eng::World& w, GameObject* root, TransferPanel* t) {
    GameObject* panel =
        transferPanel(w, "ImportPanel", root, "Import progress", t, &TransferPanel::CloseImport);
    // The panel has two faces, the choices and the question, grouped under one object each so that
    // a single switch shows or hides a whole face. They use the same area, the summary alone
    // covering y -1.1 to 1.3, so only one should be active at a time.
    GameObject* choices = kit::object(w, "Choices", panel, {});
    wrapped(w, "Hint", choices, 1.1f, "Bring the progress of another device:", 0.24f);
    kit::button(w, "PasteButton", choices, {-1.45f, 0.3f, 0}, "button_green", kTransferButtonSize,
                "Paste code", call(t, &TransferPanel::PasteCode));
    kit::button(w, "FileButton", choices, {1.45f, 0.3f, 0}, "button_orange", kTransferButtonSize,
                "Open file", call(t, &TransferPanel::OpenSaveFile));
    // Unlike the other two choices, this button's object is handed to TransferPanel, which can
    // then switch it separately.
    t->undoButton =
        kit::button(w, "UndoButton", choices, {0, -0.7f, 0}, "button_red", kWideButtonSize,
                    "Undo import", call(t, &TransferPanel::UndoImport));
    // Hangs on the panel and not on the choices, so a message is not hidden when the choices are
    // switched off.
    t->messageText = wrapped(w, "Message", panel, -1.55f, "", 0.22f, {6.2f, 0.9f});
    t->messageText->color = kit::kPenaltyRed;

    GameObject* question = kit::object(w, "Question", panel, {});
    t->summaryText = wrapped(w, "Summary", question, 0.1f, "", 0.26f, {6.2f, 2.4f});
    kit::button(w, "ReplaceButton", question, {-1.45f, kTransferButtonsY, 0}, "button_red",
                kTransferButtonSize, "Replace", call(t, &TransferPanel::ReplaceProgress));
    kit::button(w, "KeepButton", question, {1.45f, kTransferButtonsY, 0}, "button_green",
                kTransferButtonSize, "Keep mine", call(t, &TransferPanel::KeepProgress));
    // The panel begins with its choices; the question about replacing progress waits until
    // TransferPanel shows it.
    question->setActive(false);
    t->choices = choices;
    t->question = question;
    t->importPanel = panel;
}

// A row of its own under the settings panel's box, moving with the panel.
void buildTransferPanels(eng::World& w, GameObject* root, GameObject* settingsPanel) {
    // Sits on the root, which stays active, and not on a panel whose layer starts switched off. It
    // has to exist before the buttons below, whose actions refer to it.
    auto* t = root->add<TransferPanel>();
    // At 1.3 high and centred on y -3.65 the row covers -4.3 to -3.0, so its top meets the bottom
    // edge of the 6 high settings panel exactly. Changing that panel's height means moving the
    // row.
    GameObject* row = kit::object(w, "TransferRow", settingsPanel, {0, -3.65f, 0});
    kit::image(row, "panel_message", {6.2f, 1.3f});
    kit::button(w, "ExportButton", row, {-1.45f, 0, 0}, "button_green", kTransferButtonSize,
                "Export", call(t, &TransferPanel::OpenExport));
    kit::button(w, "ImportButton", row, {1.45f, 0, 0}, "button_orange", kTransferButtonSize,
                "Import", call(t, &TransferPanel::OpenImport));
    // Both panels hang under the root and not under the settings panel, so they can stay open when
    // that one is closed or shrunk.
    buildExportPanel(w, root, t);
    buildImportPanel(w, root, t);
}

PopUpScript* buildPopUpLayer(eng::World& w) {
    GameObject* root = w.create("PopUps");
    root->add<eng::Canvas>()->order = kPanelsCanvasOrder;
    auto* pop = root->add<PopUpScript>();
    pop->Android_Rate_us_link = screens::kStorePageLink;
    pop->Android_MoreGame_link = screens::kMakerPageLink;
    pop->Android_Privacy_policy_link = screens::kPrivacyPolicyLink;
    auto* appear = root->add<eng::AudioSource>();
    appear->clip = "star";
    pop->anim_sound = appear;
    // The click has an object of its own beside the appear sound on the root. Both are outside the
    // prompt layer, so switching the layer off does not switch them off.
    GameObject* clickObj = kit::object(w, "Click", root, {});
    auto* click = clickObj->add<eng::AudioSource>();
    click->clip = "click";
    pop->click_sound = click;

    // PopUpScript is given the two prompts and the burst, but neither this parent nor its layer.
    // Keep the nesting as it is unless the script is changed along with it.
    GameObject* popUp = kit::object(w, "PopUp", blockingLayer(w, "PromptLayer", root), {});
    popUp->localScale = {0, 0, 1};
    GameObject* quit = prompt(w, "QuitPrompt", popUp, "panel_quit", "Quit", "Quit the game?");
    answer(w, "QuitButton", quit, -1.4f, "button_red", "Quit",
           call(pop, &PopUpScript::exit_game_btn_fun));
    answer(w, "NoButton", quit, 1.4f, "button_green", "No", call(pop, &PopUpScript::no_btn));
    GameObject* rate = prompt(w, "RatePrompt", popUp, "panel_rate", "Rate us",
                              "Enjoying Counter Rush? Give us five stars!");
    answer(w, "RateButton", rate, -1.4f, "button_green", "Rate",
           call(pop, &PopUpScript::rate_btn_fun));
    answer(w, "LaterButton", rate, 1.4f, "button_orange", "Later",
           call(pop, &PopUpScript::later_btn_fun));
    // The back key is tied to each prompt and not to their parent, because refusing differs: "No"
    // for quitting, "Later" for rating.
    kit::backAnswers(quit, call(pop, &PopUpScript::no_btn));
    kit::backAnswers(rate, call(pop, &PopUpScript::later_btn_fun));
    pop->exit_game = quit;
    pop->rate_game = rate;

    // A child of the common parent, so one burst serves both prompts. It sits at y 1.6, close to
    // their titles at 1.74.
    auto* burst = kit::object(w, "Particles", popUp, {0, 1.6f, 0})->add<eng::ParticleBurst>();
    burst->color = {1, 0.85f, 0.3f, 1};
    pop->particles = burst;
    return pop;
}

}  // namespace

ScreenPanels buildScreenPanels(eng::World& w) {
    GameObject* root = w.create("ScreenPanels");
    root->add<eng::Canvas>()->order = kPanelsCanvasOrder;
    auto* settings = root->add<Setting>();
    // The menu music is only set up here, as a looping source marked as music, and then passed to
    // Setting as its background sound.
    auto* music = kit::object(w, "Music", root, {})->add<eng::AudioSource>();
    music->clip = "music_menu";
    music->loop = true;
    music->music = true;
    settings->bg_sound = music;
    // Placed directly on the root, outside the blocking layers, so it can be seen and pressed
    // while the panels are hidden.
    roundButton(w, "SettingsButton", root, kSettingsButtonAt, kRoundButtonSize, "icon_settings",
                call(settings, &Setting::OpenSettingsPanel));
    GameObject* settingsPanel = buildSettingsPanel(w, root, settings);
    buildTransferPanels(w, root, settingsPanel);
    // Comes before the comfort button below, which reads settings_dialouge; that field is already
    // filled by buildSettingsPanel, so only that call must stay ahead of it.
    buildResetDialogue(w, root, settings);
    // The comfort switches: a panel of their own, opened from the settings panel's corner.
    comfortButton(w, settings->settings_dialouge.get(), {-3.05f, 2.55f, 0}, {0.8f, 0.8f},
                  buildComfortPanel(w, root));
    // The pop-ups get a root and canvas of their own, so they do not depend on the settings
    // objects. The caller receives just the two controllers.
    return {settings, buildPopUpLayer(w)};
}

// For a screen that wants the prompts alone: no settings button, panels or menu music are created.
PopUpScript* buildStartPopUps(eng::World& w) {
    return buildPopUpLayer(w);
}

}  // namespace game
