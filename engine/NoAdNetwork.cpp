/*
 * Answers advert requests with a failure, delivered through the engine's scheduler instead of
 * inside the call. load() files the listener under a fresh id, and answerSoon() looks that id up
 * again when its callback runs, so a destroy() in between silences it.
 */
#include "engine/NoAdNetwork.h"

#include "engine/Engine.h"

namespace eng {

void NoAdNetwork::initialize(std::function<void()> done) {
    engine().scheduler().after(nullptr, 0, [done = std::move(done)] {
        if (done) done();
    });
}

AdId NoAdNetwork::load(AdFormat, const std::string&, const AdRequest&, AdListener listener) {
    const AdId id = nextId_++;
    // Stored before the answer is queued, since the callback finds the listener by id alone.
    listeners_[id] = std::move(listener);
    answerSoon(id, AdEvent::FailedToLoad);
    return id;
}

AdId NoAdNetwork::loadBanner(const std::string& unitId, BannerSize, AdPosition,
                             const AdRequest& request, AdListener listener) {
    return load(AdFormat::Banner, unitId, request, std::move(listener));
}

void NoAdNetwork::show(AdId ad) {
    answerSoon(ad, AdEvent::FailedToShow);
}

void NoAdNetwork::answerSoon(AdId ad, AdEvent event) {
    engine().scheduler().after(nullptr, 0, [this, ad, event] {
        auto it = listeners_.find(ad);
        if (it == listeners_.end() || !it->second) return;
        // A copy: the listener may destroy its advert, and with it the stored listener.
        AdListener listener = it->second;
        listener(event, "no advert network");
    });
}

}  // namespace eng
