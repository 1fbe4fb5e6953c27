/*
 * Plays the part of an advert SDK with scheduler delays and a panel built in the scene. A load
 * sets a flag per format after a delay, show() spends that flag to open a full-screen panel, and
 * closeAdvert() removes the panel. The listener hears of each outcome through notify(). Banners
 * have no panel, only a visible flag and a position.
 */
#include "engine/SimulatedAds.h"

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Widgets.h"

namespace eng {

void SimulatedAds::notify(AdFormat f, AdEvent e, const std::string& detail) {
    if (listener_) listener_(f, e, detail);
}

void SimulatedAds::initialize(std::function<void()> done) {
    // Answers on the game thread, a frame later, like a real SDK's callback would arrive.
    engine().scheduler().after(nullptr, 0, [done = std::move(done)] {
        if (done) done();
    });
}

void SimulatedAds::load(AdFormat format, const std::string& unitId, const AdRequest& request) {
    lastRequest_ = request;
    engine().scheduler().after(nullptr, loadSeconds, [this, format, unitId] {
        // The switches are read when the delay ends, so setting offline while a load is pending
        // still fails it. A failure also clears an earlier successful load of the same format.
        if (offline || failLoads) {
            loaded_[slot(format)] = false;
            notify(format, AdEvent::FailedToLoad, offline ? "offline" : "no fill for " + unitId);
            return;
        }
        loaded_[slot(format)] = true;
        notify(format, AdEvent::Loaded, unitId);
    });
}

bool SimulatedAds::isLoaded(AdFormat format) const { return loaded_[slot(format)]; }

void SimulatedAds::showBanner(int position) {
    if (!loaded_[slot(AdFormat::Banner)]) return;
    bannerPosition_ = position;
    bannerVisible_ = true;
}

void SimulatedAds::show(AdFormat format) {
    if (format == AdFormat::Banner) return showBanner(bannerPosition_);
    if (!loaded_[slot(format)] || panel_) {
        notify(format, AdEvent::FailedToShow, panel_ ? "an advert is already showing" : "not loaded");
        return;
    }
    // One load pays for one showing: the next show() of this format needs a new load.
    loaded_[slot(format)] = false;
    showingFormat_ = format;
    World& w = engine().world();
    GameObject* panel = w.create("SimulatedAdvert");
    panel->dontDestroyOnLoad = true;
    panel->add<Canvas>()->order = 1000;
    auto* back = panel->add<Image>();
    back->color = {0.05f, 0.05f, 0.1f, 0.96f};
    back->size = {kViewWidth, kViewHeight};
    panel->add<BoxCollider>()->size = {kViewWidth, kViewHeight};  // swallows every tap below
    GameObject* label = w.create("Label", panel);
    auto* text = label->add<Text>();
    text->text = "Advert";
    text->fontSize = 0.8f;
    GameObject* close = w.create("Close", panel);
    close->localPosition = {6.5f, 4.2f, 0};
    close->setActive(false);
    auto* closeImage = close->add<Image>();
    closeImage->color = {0.9f, 0.9f, 0.9f, 1};
    closeImage->size = {0.8f, 0.8f};
    close->add<BoxCollider>()->size = {0.8f, 0.8f};
    close->add<Button>()->onClick = [this] { closeAdvert(); };
    panel_ = panel;
    notify(format, AdEvent::Opened);
    // The panel owns this call, so closing the advert early through closeAdvert() drops it.
    engine().scheduler().after(panel, advertSeconds, [close = Ref<GameObject>(close)] {
        if (GameObject* c = close.alive()) c->setActive(true);
    });
}

// Does nothing without a live panel, so a repeated call sends no second reward.
void SimulatedAds::closeAdvert() {
    GameObject* panel = panel_.alive();
    if (!panel) return;
    engine().world().destroy(panel);
    // Cleared before the listener is told, so showing() is already false in its callbacks. For the
    // rewarded formats, Rewarded comes before Closed.
    panel_.reset();
    if (showingFormat_ == AdFormat::Rewarded || showingFormat_ == AdFormat::RewardedInterstitial)
        notify(showingFormat_, AdEvent::Rewarded);
    notify(showingFormat_, AdEvent::Closed);
}

}  // namespace eng
