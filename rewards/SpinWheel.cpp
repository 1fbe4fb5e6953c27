/*
 * Runs a prize wheel from the spin to the payout. The outcome is fixed and stored before the disc
 * moves; the animation only leads to it, and after a short rest the popup offers it. Balances
 * change only when the popup is claimed, which also clears the stored prize. Spin, rest, pending
 * amounts and the popup's visibility together form the busy state that blocks a new spin and
 * closing, and the covering layer is recomputed whenever the wheel or popup changes.
 */
#include "rewards/SpinWheel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Widgets.h"
#include "progress/Comfort.h"
#include "progress/Preferences.h"
#include "rewards/TimeHandler.h"
#include "screens/ModalLayer.h"
#include "screens/UpdateUIManager.h"

namespace {

constexpr int kCurveSamples = 64;
constexpr double kTimeSlack = 1e-6;  // a sum of float frame steps must land on the duration
// Where the popup's lines stand: both, or the one that is shown in the middle.
constexpr float kLineGap = 0.45f;

// fmod keeps the sign of its input, so negative results are moved up a turn: -90 becomes 270, and
// 450 becomes 90.
float wrapDegrees(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// The sum is made in long long, so a balance near INT_MAX stops there instead of overflowing.
int addCapped(int balance, int amount) {
    return static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(balance) + amount));
}

eng::GameObject* lineOf(const eng::Ref<eng::Text>& text) {
    eng::Text* t = text.alive();
    return t ? t->gameObject()->parent() : nullptr;
}

}  // namespace

// At t = 0.5 this gives (1 - 0.125) / 6, about 0.146; times 6, the disc has covered 87.5% of its
// sweep at half time.
float SpinWheel::spinCurve(float t) {
    const float u = 1 - std::clamp(t, 0.0f, 1.0f);
    return (1 - u * u * u) / 6;
}

// The spin curve must be second, since curveAt reads index 1; with fewer than two curves it uses
// the formula directly.
std::vector<eng::EaseCurve> SpinWheel::defaultCurves() {
    eng::EaseCurve linear{{{0, 0}, {1, 1}}};
    eng::EaseCurve spin;
    for (int i = 0; i <= kCurveSamples; ++i) {
        const float t = static_cast<float>(i) / kCurveSamples;
        spin.points.push_back({t, spinCurve(t)});
    }
    return {linear, spin};
}

void SpinWheel::fields(eng::FieldIO& io) {
    io("CoinAnim", CoinAnim)("GemAnim", GemAnim)("timeHandler", timeHandler)(
        "updateUIManager", updateUIManager)("ClaimObj", ClaimObj)("coinsText", coinsText)(
        "gemsText", gemsText)("claimCoins", claimCoins)("claimGems", claimGems)(
        "prize_popup", prize_popup)("spinning", spinning)("anglePerItem", anglePerItem)(
        "randomTime", randomTime)("itemNumber", itemNumber)("wheelDisc", wheelDisc)(
        "wheelSound", wheelSound)("openSound", openSound)("prizeSound", prizeSound)(
        "claimSound", claimSound)("modalLayer", modalLayer)("closeButton", closeButton);
}

// A prize left unclaimed by a run that ended, or by a screen left, waits in its popup.
void SpinWheel::Start() {
    const eng::KeyValueStore& store = eng::engine().store();
    const Prize kept{std::max(0, store.getInt(kPrizeCoinsKey)),
                     std::max(0, store.getInt(kPrizeGemsKey))};
    // The prize is offered again, not credited, so the balance still changes only through
    // ClaimSpinClick.
    if (kept.coins > 0 || kept.gems > 0) ClaimSpinReward(kept.coins, kept.gems);
}

// Both keys are written each time, so a coins-only prize cannot keep gems from an earlier one.
void SpinWheel::storePrize(Prize prize) {
    eng::KeyValueStore& store = eng::engine().store();
    store.setInt(kPrizeCoinsKey, prize.coins);
    store.setInt(kPrizeGemsKey, prize.gems);
}

float SpinWheel::curveAt(float t) const {
    return animationCurves.size() > 1 ? animationCurves[1].evaluate(t) : spinCurve(t);
}

// The popup's visibility counts too: during its closing animation the amounts are already 0, yet a
// new spin must still wait.
bool SpinWheel::busy() const {
    const eng::GameObject* claim = ClaimObj.get();
    return spinning || resting_ || claimCoins > 0 || claimGems > 0 ||
           (claim && claim->activeSelf());
}

bool SpinWheel::shown() const {
    const eng::GameObject* layer = modalLayer.get();
    return layer && layer->activeSelf();
}

void SpinWheel::Update(float dt) {
    if (!spinning) return;
    eng::GameObject* disc = wheelDisc.alive();
    if (!disc) {
        spinning = false;
        return;
    }
    // The sum of frame steps may end a hair under the duration; without the slack that would cost
    // one more frame.
    if (elapsed_ + kTimeSlack < duration_) {
        // The curve ends at 1/6, so the factor 6 makes the disc cover the whole sweep.
        const float turned = 6 * sweep_ * curveAt(static_cast<float>(elapsed_ / duration_));
        disc->localRotation = start_ + turned;
        // A tick each time a border between two segments passes the pointer.
        const float half = anglePerItem / 2;
        const int passed = static_cast<int>(std::floor((start_ + turned + half) / anglePerItem) -
                                            std::floor((start_ + half) / anglePerItem));
        // Borders lie half a segment from the centres. With 45-degree segments and a start of 0, a
        // turn of 30 gives floor(52.5 / 45) - floor(22.5 / 45) = 1. A frame that crosses several
        // borders still ticks once.
        if (passed > ticks_) {
            ticks_ = passed;
            if (eng::AudioSource* s = wheelSound.alive()) s->playOneShot(s->clip);
        }
        elapsed_ += dt;
        return;
    }
    // Set from the sweep itself, so the resting angle does not depend on the last frame's curve
    // value.
    disc->localRotation = start_ + sweep_;
    finishSpin();
}

void SpinWheel::Spin() {
    const int segments = static_cast<int>(prize_popup.size());
    if (segments <= 0 || busy()) return;
    if (TimeHandler* t = timeHandler.alive(); t && t->waiting()) return;
    eng::Random& random = eng::engine().random();
    // Drawn before the segment; swapping the two draws would give a different spin for the same
    // random sequence.
    const int turns = random.range(1, 4);
    SpinOnto(random.range(0, segments), turns);
}

// Does not check for a running spin, a pending prize or the wait; Spin does that first.
// Out-of-range arguments are clamped, not refused.
void SpinWheel::SpinOnto(int item, int turns) {
    const int segments = std::max<int>(1, static_cast<int>(prize_popup.size()));
    anglePerItem = static_cast<float>(360 / segments);
    showWheel(true);
    if (TimeHandler* t = timeHandler.alive()) t->buttonPressed();
    randomTime = std::clamp(turns, 1, 3);
    itemNumber = std::clamp(item, 0, segments - 1);
    // In the wait's own frame, so one is never saved without the other.
    if (itemNumber < static_cast<int>(kPrizes.size()))
        storePrize(kPrizes[static_cast<size_t>(itemNumber)]);
    duration_ = randomTime * kSecondsPerTurn;
    elapsed_ = 0;
    // For segment 3 of 8, 2 turns and a start of 90, the target is 135 + 720 = 855. The sweep
    // wraps 765 to 45 and adds 720, so the disc stops at 855, which is 135 degrees again, after 10
    // seconds.
    const float target = anglePerItem * static_cast<float>(itemNumber) + randomTime * 360.0f;
    eng::GameObject* disc = wheelDisc.alive();
    start_ = wrapDegrees(disc ? disc->localRotation : 0);
    // Whatever the start, the wheel makes its full turns before it reaches the segment.
    sweep_ = wrapDegrees(target - start_) + randomTime * 360.0f;
    ticks_ = 0;
    spinning = true;
    // showWheel refreshed the layer before `spinning` was set, so this second pass is what hides
    // the close button.
    refreshLayer();
}

void SpinWheel::finishSpin() {
    spinning = false;
    resting_ = true;
    if (eng::AudioSource* s = wheelSound.alive()) s->stop();
    // The popup is opened before the wheel is hidden; the other way round, the layer would switch
    // off in between because neither would be showing.
    eng::after(this, kRestSeconds, [this] {
        resting_ = false;
        AssignItemToUser();
        showWheel(false);
    });
}

void SpinWheel::AssignItemToUser() {
    // Segments are counted by prize_popup but prizes by kPrizes, so an index without a prize opens
    // no popup, just as SpinOnto stores nothing for it.
    if (itemNumber < 0 || itemNumber >= static_cast<int>(kPrizes.size())) return;
    const Prize& p = kPrizes[static_cast<size_t>(itemNumber)];
    ClaimSpinReward(p.coins, p.gems);
}

// Shows an amount as pending without paying it, both after a spin and for a prize found in the
// store at Start.
void SpinWheel::ClaimSpinReward(int coin, int gems) {
    claimCoins = coin;
    claimGems = gems;
    eng::GameObject* coinLine = lineOf(coinsText);
    eng::GameObject* gemLine = lineOf(gemsText);
    if (coinLine) coinLine->setActive(coin > 0);
    if (gemLine) gemLine->setActive(gems > 0);
    if (eng::Text* t = coinsText.alive()) t->text = std::to_string(coin);
    if (eng::Text* t = gemsText.alive()) t->text = std::to_string(gems);
    // Two lines stand at 0.45 and -0.45, coins above gems; a single line moves to the middle.
    const bool both = coin > 0 && gems > 0;
    if (coinLine) coinLine->localPosition.y = both ? kLineGap : 0;
    if (gemLine) gemLine->localPosition.y = both ? -kLineGap : 0;
    if (eng::GameObject* claim = ClaimObj.alive()) {
        claim->setActive(true);
        claim->localScale = {0, 0, 1};
        screens::popTo(claim, {1, 1, 1}, kPopSeconds, true);
    }
    if (eng::AudioSource* s = prizeSound.alive()) s->playOneShot(s->clip);
    refreshLayer();
}

void SpinWheel::ClaimSpinClick() {
    Preferences::set_totalCoins(addCapped(Preferences::totalCoins(), claimCoins));
    Preferences::set_totalGems(addCapped(Preferences::totalGems(), claimGems));
    // Cleared along with the payment; otherwise Start would offer the same prize again.
    storePrize({0, 0});
    if (UpdateUIManager* ui = updateUIManager.alive()) {
        ui->MainCoinsShow();
        ui->MainGemsShow();
    }
    if (claimCoins > 0 || claimGems > 0)
        if (eng::AudioSource* s = claimSound.alive()) s->playOneShot(s->clip);
    // The popup stays active until it has shrunk, which keeps the layer up, and the callback then
    // refreshes the layer. It holds references and checks them, since either object may be gone by
    // then.
    if (eng::GameObject* claim = ClaimObj.alive())
        screens::popTo(claim, {0, 0, 1}, kCloseSeconds, false,
                       [self = eng::Ref<SpinWheel>(this), box = eng::Ref<eng::GameObject>(claim)] {
                           if (eng::GameObject* b = box.alive()) b->setActive(false);
                           if (SpinWheel* w = self.alive()) w->refreshLayer();
                       });
    showWheel(false);
    if (claimCoins > 0) burst(CoinAnim.alive());
    if (claimGems > 0) burst(GemAnim.alive());
    // Zeroed last because the sound and bursts above test these amounts. A second press while the
    // popup closes then adds 0 and plays neither.
    claimCoins = claimGems = 0;
}

void SpinWheel::OpenWheel() {
    // An open layer ends the call, so the opening sound is not repeated.
    if (shown()) return;
    showWheel(true);
    if (eng::AudioSource* s = openSound.alive()) s->playOneShot(s->clip);
}

void SpinWheel::CloseWheel() {
    if (busy()) return;
    showWheel(false);
}

void SpinWheel::showWheel(bool on) {
    eng::GameObject* disc = wheelDisc.alive();
    if (eng::GameObject* wheel = disc ? disc->parent() : nullptr) wheel->setActive(on);
    refreshLayer();
}

// Works from what is active now and keeps no state of its own, so it can be called at any time but
// must follow each change to the wheel, the popup or the busy state.
void SpinWheel::refreshLayer() {
    eng::GameObject* disc = wheelDisc.alive();
    eng::GameObject* wheel = disc ? disc->parent() : nullptr;
    const bool wheelShown = wheel && wheel->activeSelf();
    const eng::GameObject* claim = ClaimObj.get();
    const bool claimShown = claim && claim->activeSelf();
    if (eng::GameObject* layer = modalLayer.alive()) layer->setActive(wheelShown || claimShown);
    if (eng::GameObject* close = closeButton.alive()) close->setActive(wheelShown && !busy());
}

void SpinWheel::burst(eng::GameObject* anim) {
    if (!anim) return;
    anim->setActive(true);
    comfort::burst(anim->get<eng::ParticleBurst>());
    // The effect object is switched off after 1.4 seconds, through a reference that is checked in
    // case it has been destroyed meanwhile.
    eng::after(this, kBurstSeconds, [ref = eng::Ref<eng::GameObject>(anim)] {
        if (eng::GameObject* a = ref.alive()) a->setActive(false);
    });
}
