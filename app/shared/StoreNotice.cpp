/*
 * Puts a dark strip with a line of text near the bottom of the view and schedules its removal. The
 * text is broken in two first if it is long; the strip is the root object, so destroying it takes
 * the text along.
 */
#include "app/shared/StoreNotice.h"

#include "engine/Engine.h"
#include "engine/Graphics.h"

namespace app {
namespace {

// Texts do not wrap by themselves: a long sentence goes on two lines, broken at the space
// nearest its middle.
std::string twoLines(const std::string& text) {
    constexpr size_t kOneLine = 60;
    if (text.size() <= kOneLine) return text;
    size_t mid = text.size() / 2;
    // For 80 characters the middle is 40; with spaces at 36 and 43 the cut falls at 43, being 3
    // away rather than 4. A tie goes to the earlier space.
    size_t before = text.rfind(' ', mid), after = text.find(' ', mid);
    size_t cut = before == std::string::npos                                 ? after
                 : after == std::string::npos || mid - before <= after - mid ? before
                                                                             : after;
    // A long text without a single space stays on one line.
    if (cut == std::string::npos) return text;
    return text.substr(0, cut) + "\n" + text.substr(cut + 1);
}

}  // namespace

void showStoreNotice(const std::string& text) {
    constexpr float kSeconds = 8;
    eng::World& w = eng::world();
    eng::GameObject* strip = w.create("StoreNotice");
    strip->dontDestroyOnLoad = true;
    // The strip is 1.1 high and centred 0.75 above the bottom edge, which leaves a gap of 0.2
    // below it.
    strip->localPosition = {0, -eng::kViewHeight / 2 + 0.75f, 0};
    strip->add<eng::Canvas>()->order = 900;
    auto* back = strip->add<eng::Image>();
    back->color = {0.1f, 0.08f, 0.06f, 0.85f};
    back->size = {eng::kViewWidth - 1, 1.1f};
    eng::GameObject* line = w.create("Text", strip);
    auto* label = line->add<eng::Text>();
    label->text = twoLines(text);
    label->fontSize = 0.26f;
    label->size = back->size;
    eng::after(strip, kSeconds, [strip = eng::Ref<eng::GameObject>(strip)] {
        // The strip may already be gone when the timer fires, so it is reached through a reference
        // that can tell.
        if (eng::GameObject* s = strip.alive()) eng::destroy(s);
    });
}

}  // namespace app
