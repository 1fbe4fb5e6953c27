/*
 * Shows the comfort switches and flips them in the preferences. The store is the only state: a
 * press writes the new value and the pictures are then redrawn from what is stored. Opening and
 * closing are animated unless the clock is stopped, when both happen at once.
 */
#include "screens/ComfortSettings.h"

#include "engine/Engine.h"
#include "progress/Preferences.h"
#include "screens/ModalLayer.h"

const std::vector<ComfortSettings::Row>& ComfortSettings::rows() {
    static const std::vector<Row> all{{"textSize", "Large text"},
                                      {"relaxedMode", "Relaxed mode"},
                                      {"calmMotion", "Calm motion"},
                                      {"colourBlindPalette", "Colour-blind colours"}};
    return all;
}

void ComfortSettings::fields(eng::FieldIO& io) {
    io("panel", panel)("switches", switches)("on_sp", on_sp)("off_sp", off_sp);
}

void ComfortSettings::Start() {
    showSwitches();
}

void ComfortSettings::showSwitches() {
    // Stops at the shorter of the two lists and skips switches that are gone, so a partly wired
    // panel still works.
    for (size_t i = 0; i < switches.size() && i < rows().size(); ++i)
        if (eng::Image* image = switches[i].alive())
            image->sprite = Preferences::getInt(rows()[i].key) != 0 ? on_sp : off_sp;
}

void ComfortSettings::Toggle(size_t row) {
    if (row >= rows().size()) return;
    const char* key = rows()[row].key;
    // Any value but 0 reads as on, so a strange stored value still turns off at the first press.
    Preferences::setInt(key, Preferences::getInt(key) != 0 ? 0 : 1);
    showSwitches();
}

// Redraws first, as the values may have changed while the panel was closed. The paused branch must
// set the scale itself, because an animated close leaves it at 0.
void ComfortSettings::OpenPanel() {
    eng::GameObject* p = panel.alive();
    if (!p) return;
    showSwitches();
    screens::showLayerOf(p, true);
    // Over a paused kitchen game time stands still: the panel is simply there.
    if (eng::engine().clock().timeScale == 0)
        p->localScale = {1, 1, 1};
    else
        screens::popTo(p, {1, 1, 1}, kOpenSeconds, true);
}

void ComfortSettings::ClosePanel() {
    eng::GameObject* p = panel.alive();
    if (!p) return;
    screens::closingPanel(p);
    if (eng::engine().clock().timeScale == 0) {
        screens::showLayerOf(p, false);
        return;
    }
    // The layer stays up until the shrinking ends, and the panel may be destroyed before then,
    // hence the guarded reference.
    eng::Ref<eng::GameObject> ref(p);
    screens::popTo(p, {0, 0, 1}, kCloseSeconds, false, [ref] {
        if (eng::GameObject* q = ref.alive()) screens::showLayerOf(q, false);
    });
}
