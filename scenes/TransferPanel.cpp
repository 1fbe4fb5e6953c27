/*
 * Runs the export and import panels over the settings. Export turns the stored progress into a
 * code and a file in one go. Import takes text from the clipboard or a picked file, and both
 * routes meet in consider, which parks a readable save in pending_ and swaps the choices for the
 * question. The store is written when the player confirms or undoes, through the static functions
 * that also load the main scene.
 */
#include "scenes/TransferPanel.h"

#include <algorithm>
#include <cmath>

#include "catalogue/SceneNames.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "progress/SaveTransfer.h"
#include "rewards/TimeHandler.h"
#include "screens/ModalLayer.h"

namespace {

// The layer is shown first and the panel set to zero scale, so that it grows from nothing instead
// of flashing at full size.
void open(eng::GameObject* panel) {
    if (!panel) return;
    screens::showLayerOf(panel, true);
    panel->localScale = {0, 0, 1};
    screens::popTo(panel, {1, 1, 1}, TransferPanel::kOpenSeconds, true);
}

// The layer stays up until the shrinking ends and is hidden in the callback. That runs later, when
// the panel may be gone, hence the weak reference.
void close(eng::GameObject* panel) {
    if (!panel) return;
    screens::closingPanel(panel);
    eng::Ref<eng::GameObject> ref(panel);
    screens::popTo(panel, {0, 0, 1}, TransferPanel::kCloseSeconds, false, [ref] {
        if (eng::GameObject* p = ref.alive()) screens::showLayerOf(p, false);
    });
}

// The largest of a few sizes at which the code's groups fill no more than its box: a long
// campaign's code takes twice the lines of a new one. A group of four and its blank take about
// 4.4 font sizes across, a line 1.6 down.
float codeFontSize(const std::string& code, eng::Vec2 box) {
    // The last group has no dash after it, so one is added: 19 characters make (19 + 1) / 5 = 4
    // groups.
    const float groups = static_cast<float>(code.size() + 1) / 5;
    for (float size : {0.34f, 0.3f, 0.26f, 0.23f, 0.2f}) {
        const float perLine = std::floor(box.x / (4.4f * size));
        // For 20 groups in a 6 by 2 box, 0.34 and 0.3 fit 4 a line, and their 5 lines are too tall
        // (2.72 and 2.4). At 0.26 there are 5 a line, and 4 lines take 1.664, so 0.26 is returned.
        // The first test also keeps the division from a zero count.
        if (perLine >= 1 && std::ceil(groups / perLine) * 1.6f * size <= box.y) return size;
    }
    return 0.18f;
}

void setText(const eng::Ref<eng::Text>& ref, const std::string& text) {
    if (eng::Text* t = ref.alive()) t->text = text;
}

// The screen's wheel holds the wait it read; the store is about to hold another.
void letGoOfWheels() {
    for (const auto& root : eng::world().roots())
        for (TimeHandler* t : root->getInChildren<TimeHandler>(true)) t->letGoOfWait();
}

// The argument is worked out before the call, so the store has been dealt with by the time the
// scene load is asked for. The text passes through unchanged; empty means success.
std::string startOver(std::string trouble) {
    eng::world().loadScene(game::kMainScenePosition);
    return trouble;
}

}  // namespace

void TransferPanel::fields(eng::FieldIO& io) {
    io("exportPanel", exportPanel)("codeText", codeText)("fileText", fileText)(
        "importPanel", importPanel)("choices", choices)("undoButton", undoButton)(
        "question", question)("summaryText", summaryText)("messageText", messageText);
}

// The wheels must let go before importSave writes, as the wait they hold belongs to the old
// progress.
std::string TransferPanel::replaceProgress(const save::Save& save) {
    letGoOfWheels();
    return startOver(save::importSave(eng::engine().store(), save, save::deviceClocks()));
}

std::string TransferPanel::undoLastImport() {
    // Checked first, so with nothing to undo neither the wheels nor the scene are touched.
    if (!save::canUndoImport(eng::engine().store())) return "There is no import to undo.";
    letGoOfWheels();
    return startOver(save::undoImport(eng::engine().store(), save::deviceClocks()));
}

void TransferPanel::OpenExport() {
    eng::KeyValueStore& store = eng::engine().store();
    const save::Save save = save::fromStore(store, save::deviceClocks());
    code_ = save::toCode(save);
    // Blanks between the groups on screen, so the code breaks into lines there.
    std::string shown = code_;
    // One character for another, so the length of code_ still gives the right font size. CopyCode
    // hands out code_ itself, dashes included.
    std::replace(shown.begin(), shown.end(), '-', ' ');
    setText(codeText, shown);
    if (eng::Text* t = codeText.alive()) t->fontSize = codeFontSize(code_, t->size);
    std::string problem;
    // An empty result means the file was not written and problem says why; the panel opens all the
    // same, since the code works without the file.
    const std::string where = eng::engine().device().keepSaveFile(save::toFile(save), &problem);
    setText(fileText, where.empty() ? "The save file could not be written: " + problem + "."
                                    : "Also saved as a file: " + where);
    open(exportPanel.alive());
}

void TransferPanel::CopyCode() {
    eng::engine().device().copyText(code_);
    setText(fileText, "The code is copied: paste it on the other device.");
}

void TransferPanel::CloseExport() {
    close(exportPanel.alive());
}

void TransferPanel::OpenImport() {
    showChoices();
    say("");
    open(importPanel.alive());
}

// Dropping pending_ here ties it to the question: while the choices show, there is no save that
// ReplaceProgress could apply. The undo button is looked up afresh each time.
void TransferPanel::showChoices() {
    pending_.reset();
    if (eng::GameObject* q = question.alive()) q->setActive(false);
    if (eng::GameObject* c = choices.alive()) c->setActive(true);
    if (eng::GameObject* u = undoButton.alive())
        u->setActive(save::canUndoImport(eng::engine().store()));
}

void TransferPanel::say(const std::string& message) {
    setText(messageText, message);
}

void TransferPanel::PasteCode() {
    std::optional<std::string> text = eng::engine().device().pastedText();
    if (!text) {
        say("Copy a save code first, then press Paste code.");
        return;
    }
    consider(save::readCodeOrFile(*text));
}

// The answer may come after the panel is gone, so the callback holds a weak reference and then
// does nothing.
void TransferPanel::OpenSaveFile() {
    eng::Ref<TransferPanel> self(this);
    eng::engine().device().pickSaveFile(
        [self](std::optional<std::string> bytes, std::string problem) {
            TransferPanel* panel = self.alive();
            if (!panel) return;
            if (!bytes) {
                panel->say("No save file to read: " + problem + ".");
                return;
            }
            panel->consider(save::readFile(*bytes));
        });
}

// A refused read changes only the message, leaving the choices up for another try. An accepted one
// still writes nothing to the store.
void TransferPanel::consider(const save::ReadResult& read) {
    if (!read.save) {
        say(read.error);
        return;
    }
    pending_ = read.save;
    say("");
    setText(summaryText, "This save holds:\n" + save::describe(save::summarize(*pending_)) +
                             "\nReplace your progress with it?");
    if (eng::GameObject* c = choices.alive()) c->setActive(false);
    if (eng::GameObject* q = question.alive()) q->setActive(true);
}

void TransferPanel::ReplaceProgress() {
    if (!pending_) return;
    // Copied and cleared before the replacement, so a second press finds nothing pending and
    // returns.
    const save::Save save = *pending_;
    pending_.reset();
    if (std::string trouble = replaceProgress(save); !trouble.empty()) say(trouble);
}

void TransferPanel::KeepProgress() {
    showChoices();
    say("");
}

void TransferPanel::UndoImport() {
    if (std::string trouble = undoLastImport(); !trouble.empty()) say(trouble);
}

void TransferPanel::CloseImport() {
    // Cleared before the closing animation, so a press on replace during those 0.25 seconds has no
    // effect.
    pending_.reset();
    close(importPanel.alive());
}
