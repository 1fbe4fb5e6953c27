#pragma once
// Moving progress between devices from the settings panel. Export shows the save code to copy
// or write down and keeps a save file where the player finds it; Import reads a pasted code or
// the save file, shows what the save holds and asks before it replaces anything; the progress it
// replaced can be put back once ("Undo import"). After a replacement the game starts over at the
// main screen, as after the reset, so no screen goes on showing the old progress.
//
// Layout it relies on: each panel sits in a blocking layer (screens/ModalLayer.h); the import
// panel's choices and its question are two groups of which one shows at a time.
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "progress/SaveFormat.h"

class TransferPanel : public eng::Component {
    ENG_COMPONENT(TransferPanel, eng::Component)
  public:
    eng::Ref<eng::GameObject> exportPanel;
    eng::Ref<eng::Text> codeText;
    eng::Ref<eng::Text> fileText;  // where the save file went, or why it could not
    eng::Ref<eng::GameObject> importPanel;
    eng::Ref<eng::GameObject> choices;  // paste, open file, undo
    eng::Ref<eng::GameObject> undoButton;
    eng::Ref<eng::GameObject> question;  // what the save holds, replace or keep
    eng::Ref<eng::Text> summaryText;
    eng::Ref<eng::Text> messageText;  // why a code or file was refused

    static constexpr float kOpenSeconds = 0.45f;
    static constexpr float kCloseSeconds = 0.25f;

    void fields(eng::FieldIO& io) override;

    void OpenExport();
    void CopyCode();
    void CloseExport();
    void OpenImport();
    void PasteCode();
    void OpenSaveFile();
    void ReplaceProgress();
    void KeepProgress();
    void UndoImport();
    void CloseImport();

    // The same replacement for the driver: the store takes save in one commit, the old
    // progress is kept for undo, and the game starts over at the main screen. Empty, or why it
    // was not saved.
    static std::string replaceProgress(const save::Save& save);
    static std::string undoLastImport();

  private:
    void consider(const save::ReadResult& read);
    void showChoices();
    void say(const std::string& message);

    std::string code_;
    std::optional<save::Save> pending_;  // read and checked, waiting for the player's answer
};
