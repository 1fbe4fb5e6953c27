/*
 * Keeps adverts in a map by id and takes each from load to screen to removal. A load creates the
 * entry and a timer, and answerLoad settles it once; a banner then draws its own strip, while a
 * full-screen advert waits for show. One full-screen advert runs at a time, described by showing_,
 * left_ and earned_: its card calls tick each frame, and closeAdvert resets the card. Listeners
 * are told through notify, which posts the event instead of calling them on the spot.
 */
#include "app/shared/SimulatedAds.h"

#include <algorithm>
#include <cmath>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Widgets.h"

namespace eng {
namespace {

// Above every screen's panels and pop-ups.
constexpr int kAdvertCanvas = 1000;
constexpr Vec2 kCloseSize{0.7f, 0.7f};
constexpr Vec2 kBannerSize{8, 1};
constexpr Vec2 kVideoCardSize{10, 7};
constexpr Vec2 kTrackSize{6, 0.3f};

// Until the advert art exists, each picture is a tinted block of its size.
constexpr Color kInterstitialTint{0.13f, 0.22f, 0.38f, 1};
constexpr Color kVideoTint{0.22f, 0.16f, 0.36f, 1};
constexpr Color kBannerTint{0.1f, 0.3f, 0.42f, 1};
constexpr Color kCloseTint{0.95f, 0.95f, 0.95f, 1};
constexpr Color kShade{0, 0, 0, 0.78f};
constexpr Color kLight{1, 1, 1, 1};
constexpr Color kSoft{0.85f, 0.88f, 0.95f, 1};
constexpr Color kInkDark{0.15f, 0.15f, 0.2f, 1};
constexpr Color kTrack{1, 1, 1, 0.2f};
constexpr Color kProgress{1.0f, 0.78f, 0.2f, 1};

bool isVideo(AdFormat f) {
    return f == AdFormat::Rewarded || f == AdFormat::RewardedInterstitial;
}

// A real picture keeps its own colours; the tint is set only when the named art does not exist.
Image* picture(GameObject* o, const std::string& name, Vec2 size, Color standIn, int order) {
    auto* i = o->add<Image>();
    i->size = size;
    i->sortingOrder = order;
    if (engine().resources().pictureExists(name))
        i->sprite = name;
    else
        i->color = standIn;
    return i;
}

// Order 20 puts text above the pictures (0 and 1) and the progress bar (10 and 11), yet below the
// close button (30). Callers change the returned Text where they need something else.
Text* label(GameObject* parent, const std::string& name, Vec3 at, const std::string& content,
            float fontSize, Color color, Vec2 box) {
    GameObject* o = engine().world().create(name, parent);
    o->localPosition = at;
    auto* t = o->add<Text>();
    t->text = content;
    t->fontSize = fontSize;
    t->color = color;
    t->size = box;
    t->wrap = true;
    t->sortingOrder = 20;
    return t;
}

// Rounds up, so 4.2 reads "5" and the count reaches 0 only at the very end. The small subtraction
// absorbs float error: 3.00005 still reads "3" rather than "4".
std::string wholeSeconds(float s) {
    return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, s) - 1e-4f)));
}

// Moves the showing advert on by real time: game time is held while it covers the game.
class SimulatedAdvertCard : public Component {
    ENG_COMPONENT(SimulatedAdvertCard, Component)
  public:
    // Not owned. openCard sets it, and the SDK object has to outlive the card.
    SimulatedAds* sdk = nullptr;
    void Update(float) override {
        if (sdk) sdk->tick(engine().clock().unscaledDeltaTime);
    }
};

}  // namespace

void SimulatedAds::initialize(std::function<void()> done) {
    // A real SDK answers on a thread of its own; its answers reach the game at the next frame.
    engine().callbacks().post(std::move(done));
}

AdId SimulatedAds::load(AdFormat format, const std::string& unitId, const AdRequest& request,
                        AdListener listener) {
    // Ids start at 1 and only grow, which leaves 0 free to mean "nothing showing" in showing_.
    const AdId id = nextId_++;
    Advert& ad = adverts_[id];
    ad.format = format;
    ad.unitId = unitId;
    ad.request = request;
    ad.listener = std::move(listener);
    ++loadsStarted_[format];
    // The timer carries the id, not a pointer to the entry: an advert destroyed in the meantime is
    // simply not found when the timer fires.
    engine().scheduler().after(nullptr, loadSeconds, [this, id] { answerLoad(id); });
    return id;
}

AdId SimulatedAds::loadBanner(const std::string& unitId, BannerSize size, AdPosition position,
                              const AdRequest& request, AdListener listener) {
    const AdId id = load(AdFormat::Banner, unitId, request, std::move(listener));
    // Filled in once load() has made the entry; showBannerStrip reads both when the load is
    // answered.
    adverts_[id].size = size;
    adverts_[id].position = position;
    return id;
}

void SimulatedAds::answerLoad(AdId id) {
    auto it = adverts_.find(id);
    // Both the timer and completeLoads end up here. Whichever comes first clears the loading flag,
    // and the later one finds nothing left to do.
    if (it == adverts_.end() || !it->second.loading) return;
    Advert& ad = it->second;
    ad.loading = false;
    // A failed advert stays in the map, neither loading nor loaded, until the game destroys it;
    // show() on it answers FailedToShow.
    if (!engine().device().reachable())
        return notify(id, AdEvent::FailedToLoad, "no network connection");
    if (failLoads || ad.unitId.empty())
        return notify(id, AdEvent::FailedToLoad, "no fill for unit \"" + ad.unitId + "\"");
    ad.loaded = true;
    // The strip is put up before the event is posted, so it already stands when the listener hears
    // Loaded. A banner hidden during its load still reports Loaded but draws nothing.
    if (ad.format == AdFormat::Banner && !ad.hidden) showBannerStrip(id);
    notify(id, AdEvent::Loaded, ad.unitId);
}

void SimulatedAds::completeLoads() {
    // The ids are gathered first, so the walk over the map is finished before any load is
    // answered. The timers of these loads still fire later and are ignored.
    std::vector<AdId> waiting;
    for (auto& [id, ad] : adverts_)
        if (ad.loading) waiting.push_back(id);
    for (AdId id : waiting) answerLoad(id);
}

// Turns false again once the advert has been shown, so one load is good for one showing.
bool SimulatedAds::isLoaded(AdId id) const {
    const Advert* ad = advert(id);
    return ad && ad->loaded && !ad->used;
}

// The pointer stays good until destroy() erases that advert; adding others to the map does not
// move it.
const SimulatedAds::Advert* SimulatedAds::advert(AdId id) const {
    auto it = adverts_.find(id);
    return it == adverts_.end() ? nullptr : &it->second;
}

std::vector<AdId> SimulatedAds::adverts(AdFormat format) const {
    std::vector<AdId> out;
    for (auto& [id, ad] : adverts_)
        if (ad.format == format) out.push_back(id);
    return out;
}

// Counts strips that exist in the scene, not flags, so a banner still loading or already hidden is
// left out.
int SimulatedAds::visibleBanners() const {
    return static_cast<int>(std::count_if(adverts_.begin(), adverts_.end(), [](const auto& e) {
        return e.second.strip.alive() != nullptr;
    }));
}

int SimulatedAds::loadsStarted(AdFormat format) const {
    auto it = loadsStarted_.find(format);
    return it == loadsStarted_.end() ? 0 : it->second;
}

void SimulatedAds::notify(AdId id, AdEvent e, const std::string& detail) {
    // Posted, as a real SDK's answer from its own thread is: the game hears it at the frame's
    // callback point, and not at all if it has destroyed the advert by then.
    engine().callbacks().post([this, id, e, detail] {
        // Looked up again on delivery, because frames or other callbacks may have passed since the
        // event was posted.
        auto it = adverts_.find(id);
        if (it == adverts_.end() || !it->second.listener) return;
        // A copy: the listener may destroy its advert, and with it the stored listener.
        AdListener listener = it->second.listener;
        listener(e, detail);
    });
}

// --- banners ---

void SimulatedAds::showBannerStrip(AdId id) {
    Advert& ad = adverts_[id];
    const bool smart = ad.size == BannerSize::Smart;
    const float width = smart ? kViewWidth : kBannerSize.x;
    // The strip's centre, placed so its edge meets the edge of the view: in a view 10 high, (10 -
    // 1) / 2 = 4.5, and a strip 1 high spans 4 to 5. The sideways offset for the corners is found
    // the same way.
    const float y = (kViewHeight - kBannerSize.y) / 2;
    const float side = (kViewWidth - kBannerSize.x) / 2;
    Vec3 at{0, y, 0};
    switch (ad.position) {
        case AdPosition::Top:
            break;
        case AdPosition::Bottom:
            at = {0, -y, 0};
            break;
        case AdPosition::TopLeft:
            at = {-side, y, 0};
            break;
        case AdPosition::TopRight:
            at = {side, y, 0};
            break;
        case AdPosition::BottomLeft:
            at = {-side, -y, 0};
            break;
        case AdPosition::BottomRight:
            at = {side, -y, 0};
            break;
    }
    World& w = engine().world();
    GameObject* strip = w.create("SimulatedBanner");
    // The strip outlives scene changes; it goes when the banner is hidden or destroyed.
    strip->dontDestroyOnLoad = true;
    strip->localPosition = at;
    strip->add<Canvas>()->order = kAdvertCanvas;
    // A real banner takes the taps on it; this one only keeps them from the game below.
    strip->add<BoxCollider>()->size = {width, kBannerSize.y};
    // A smart banner spans the whole view: a plain band at order 0 with the picture at its usual
    // size in the middle, at order 1.
    if (smart) {
        auto* band = strip->add<Image>();
        band->size = {width, kBannerSize.y};
        band->color = kBannerTint;
        band->sortingOrder = 0;
        picture(w.create("Picture", strip), "ad_banner", kBannerSize, kBannerTint, 1);
    } else {
        picture(strip, "ad_banner", kBannerSize, kBannerTint, 1);
    }
    label(strip, "Label", {0, 0.02f, 0}, "Sample banner advert", 0.34f, kLight, {7.6f, 0.8f});
    ad.strip = strip;
}

void SimulatedAds::hideBanner(AdId id) {
    auto it = adverts_.find(id);
    if (it == adverts_.end()) return;
    if (GameObject* strip = it->second.strip.alive()) engine().world().destroy(strip);
    it->second.strip.reset();
    // Set even when there is no strip yet, which is how answerLoad knows not to draw one for a
    // banner hidden while loading.
    it->second.hidden = true;
}

void SimulatedAds::destroy(AdId id) {
    // Comes before the erase, since the entry holds the reference by which the strip is found. An
    // unknown id passes through both calls without effect.
    hideBanner(id);
    adverts_.erase(id);
}

// --- full-screen adverts ---

void SimulatedAds::show(AdId id) {
    auto it = adverts_.find(id);
    // An unknown id or a banner is ignored without an event; the refusals below do answer, with
    // FailedToShow.
    if (it == adverts_.end() || it->second.format == AdFormat::Banner) return;
    if (showing_) return notify(id, AdEvent::FailedToShow, "an advert is already showing");
    if (!isLoaded(id)) return notify(id, AdEvent::FailedToShow, "the advert has not loaded");
    // Marked before the card opens, so a second show() of the same advert is refused even after it
    // has been closed.
    it->second.used = true;
    showing_ = id;
    earned_ = false;
    // openCard ends by drawing the countdown from showing_, left_ and earned_, so all three must
    // be set before it is called.
    left_ = isVideo(it->second.format) ? videoSeconds : interstitialSeconds;
    openCard(id);
    notify(id, AdEvent::Opened);
}

void SimulatedAds::openCard(AdId id) {
    const bool video = isVideo(adverts_[id].format);
    World& w = engine().world();
    GameObject* card = w.create("SimulatedAdvert");
    card->dontDestroyOnLoad = true;
    card->add<Canvas>()->order = kAdvertCanvas;
    card->add<SimulatedAdvertCard>()->sdk = this;
    // The whole screen takes the taps: nothing of the game below can be reached.
    card->add<BoxCollider>()->size = {kViewWidth, kViewHeight};
    // Relative to the card's centre, as the close button is a child of the card in both layouts.
    Vec3 closeAt;
    if (video) {
        auto* shade = card->add<Image>();
        shade->size = {kViewWidth, kViewHeight};
        shade->color = kShade;
        GameObject* body = w.create("Card", card);
        picture(body, "ad_rewarded", kVideoCardSize, kVideoTint, 1);
        // The card's art puts an AD badge top left and a bottle bottom right: text keeps clear.
        label(body, "Title", {0.6f, 2.35f, 0}, "Sample video advert", 0.46f, kLight, {7, 0.9f});
        label(body, "Note", {0, 1.25f, 0},
              "A stand-in for a rewarded video from the advert network", 0.3f, kSoft, {8, 0.9f});
        countdown_ = label(body, "Countdown", {-0.8f, -0.1f, 0}, "", 0.5f, kLight, {6, 0.8f});
        // The video's progress, filling as it plays.
        GameObject* track = w.create("Track", body);
        track->localPosition = {-0.8f, -1.1f, 0};
        auto* back = track->add<Image>();
        back->size = {kTrackSize.x, kTrackSize.y};
        back->color = kTrack;
        back->sortingOrder = 10;
        GameObject* bar = w.create("Progress", track);
        progress_ = bar->add<Image>();
        progress_->size = kTrackSize;
        progress_->color = kProgress;
        progress_->fillMethod = FillMethod::Horizontal;
        // Starts empty; refreshCard fills it as left_ runs down.
        progress_->fillAmount = 0;
        progress_->sortingOrder = 11;
        hint_ = label(body, "Hint", {-0.9f, -2.3f, 0},
                      "Closing the video before the end earns nothing", 0.28f, kSoft, {6.4f, 0.6f});
        // On the 10 by 7 card this gives (4.4, 2.9). The button is 0.7 wide, so it reaches 4.75
        // and 3.25 and leaves a margin of 0.25 on both sides.
        closeAt = {kVideoCardSize.x / 2 - 0.6f, kVideoCardSize.y / 2 - 0.6f, 0};
    } else {
        picture(card, "ad_interstitial", {kViewWidth, kViewHeight}, kInterstitialTint, 0);
        // Inside the card's text box on the left; the bottle fills the right.
        label(card, "Title", {-2.0f, 0.8f, 0}, "Sample advert", 0.62f, kLight, {7.6f, 1.0f});
        label(card, "Note", {-2.0f, -0.6f, 0},
              "A stand-in for a full-screen advert from the advert network", 0.32f, kSoft,
              {7.0f, 1.2f})
            ->wrap = true;
        countdown_ = label(card, "Countdown", {kViewWidth / 2 - 1.6f, kViewHeight / 2 - 0.7f, 0},
                           "", 0.32f, kSoft, {2.8f, 0.6f});
        countdown_->align = TextAlign::Right;
        closeAt = {kViewWidth / 2 - 0.8f, kViewHeight / 2 - 0.7f, 0};
    }
    GameObject* close = w.create("Close", card);
    close->localPosition = closeAt;
    const bool art = engine().resources().pictureExists("ad_close");
    picture(close, "ad_close", kCloseSize, kCloseTint, 30);
    // Without art the button is a plain block, so an X is drawn one order above it.
    if (!art) label(close, "X", {0, 0.02f, 0}, "X", 0.4f, kInkDark, kCloseSize)->sortingOrder = 31;
    close->add<BoxCollider>()->size = kCloseSize;
    close->add<Button>()->onClick = [this] { closeAdvert(); };
    // A video may be closed at any moment; an interstitial's close waits its few seconds.
    close->setActive(video);
    card_ = card;
    close_ = close;
    // Needs the references stored above; it gives the countdown its text before the first tick.
    refreshCard();
}

void SimulatedAds::refreshCard() {
    Text* countdown = countdown_.alive();
    const Advert* ad = advert(showing_);
    // Does nothing when the card is gone or no advert is showing, so callers need not check.
    if (!countdown || !ad) return;
    if (isVideo(ad->format)) {
        countdown->text = earned_ ? "Reward earned!" : "Reward in " + wholeSeconds(left_) + " s";
        // The share already played: with 5 seconds in all and 2 left, 1 - 2 / 5 = 0.6. A length of
        // zero counts as full, which avoids dividing by it.
        if (Image* bar = progress_.alive())
            bar->fillAmount = videoSeconds > 0 ? 1 - left_ / videoSeconds : 1;
        if (Text* hint = hint_.alive(); hint && earned_)
            hint->text = "Close the video to go back to the game";
    } else {
        // Goes blank at zero, when tick brings up the close button in its place.
        countdown->text = left_ > 0 ? "Close in " + wholeSeconds(left_) + " s" : "";
    }
}

void SimulatedAds::tick(float realSeconds) {
    // Once the countdown has reached zero, later ticks stop here, so the reward is posted once per
    // showing.
    if (!showing_ || left_ <= 0) return;
    // Negative time counts as none, and a long frame stops at exactly 0: 0.3 left minus 0.5 gives
    // 0.
    left_ = std::max(0.0f, left_ - std::max(0.0f, realSeconds));
    if (left_ > 0) return refreshCard();
    const Advert* ad = advert(showing_);
    if (ad && isVideo(ad->format)) {
        // Set before the refresh, which picks the "Reward earned!" text and the new hint by it.
        earned_ = true;
        refreshCard();
        notify(showing_, AdEvent::Rewarded, "20 coins");
    } else {
        refreshCard();
        // Until now the interstitial's button was inactive, and backKey went by that as well.
        if (GameObject* close = close_.alive()) close->setActive(true);
    }
}

void SimulatedAds::finishVideo() {
    // One second more than is left, so the countdown surely reaches zero in one step. After the
    // end this does nothing, and an interstitial's wait is run out the same way.
    if (showing_) tick(left_ + 1);
}

void SimulatedAds::backKey() {
    // The key does what a tap on the close button would, so it has no effect while an interstitial
    // still holds that button back.
    if (const GameObject* close = close_.alive(); close && close->activeSelf()) closeAdvert();
}

void SimulatedAds::closeAdvert() {
    // A second close in a row stops here, so Closed is posted once.
    if (!showing_) return;
    if (GameObject* card = card_.alive()) engine().world().destroy(card);
    card_.reset();
    close_.reset();
    countdown_.reset();
    progress_.reset();
    hint_.reset();
    // Copied because notify needs the id after showing_ is cleared. By the time the listener hears
    // Closed nothing is showing, so it may show the next advert at once.
    const AdId closed = showing_;
    showing_ = 0;
    left_ = 0;
    notify(closed, AdEvent::Closed);
}

}  // namespace eng
