/*
 * Drives one panel entry from stored progress to a paid reward. updateAchievments reads the
 * claimed flag and the count, settles isClaimed and isReadyToClaim, then refreshes the texts,
 * button, bar and card from them. clickOnClaimButton pays only in the ready state, records the
 * claim in the store and runs the same refresh, so the entry's look follows what is stored. The
 * manager, when alive, is told to reorder its entries and to show the reward.
 */
#include "rewards/Achievment.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/Engine.h"
#include "progress/Preferences.h"
#include "rewards/AchievmentAndMissionManager.h"
#include "rewards/Pictures.h"

namespace {

constexpr eng::Color kCardTint{1.0f, 0.94f, 0.82f, 1};
constexpr eng::Color kReadyTint{1.0f, 0.82f, 0.36f, 1};
constexpr eng::Color kClaimedTint{0.78f, 0.8f, 0.74f, 1};

void setText(const eng::Ref<eng::Text>& t, const std::string& value) {
    if (eng::Text* text = t.alive()) text->text = value;
}
void setActive(const eng::Ref<eng::GameObject>& o, bool on) {
    if (eng::GameObject* g = o.alive()) g->setActive(on);
}

// A reward can never take a balance past what an int holds.
int addCapped(int balance, int reward) {
    // The sum is made in 64 bits before it is capped: 2,147,483,000 + 1000 gives 2,147,483,647
    // instead of overflowing. A negative reward counts as 0.
    const long long sum = static_cast<long long>(balance) + std::max(reward, 0);
    return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

}  // namespace

void Achievment::fields(eng::FieldIO& io) {
    io("achievmentAnMissionManager", achievmentAnMissionManager)("claimButton", claimButton)(
        "nameOfAcievmentOrMission", nameOfAcievmentOrMission)("discription", discription)(
        "statusText", statusText)("gemsAndCoindReward", gemsAndCoindReward)("filler", filler)(
        "nameAndDiscription", nameAndDiscription)("isClaimed", isClaimed)("gemsReward", gemsReward)(
        "coinsReward", coinsReward)("currentStatus", currentStatus)("total", total)(
        "isReadyToClaim", isReadyToClaim)("isuseLocalforcurrentStatus", isuseLocalforcurrentStatus)(
        "card", card)("claimedMark", claimedMark);
}

// Returns a reference, so the empty fallback is static and outlives the call.
const std::string& Achievment::name() const {
    static const std::string none;
    return nameAndDiscription.empty() ? none : nameAndDiscription[0];
}

std::string Achievment::shortest(float value) {
    if (!std::isfinite(value)) return "0";
    char buffer[64];
#if defined(__cpp_lib_to_chars)
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    std::string s(buffer, end);
#else
    // The browser build's standard library writes only whole numbers with to_chars: the
    // fewest decimals that read back as the same value.
    std::string s = "0";
    // 12 matches at once as "12". 0.5 first prints as "0", which reads back as 0, so the loop goes
    // on to "0.5" and stops there.
    for (int decimals = 0; decimals <= 9; ++decimals) {
        const int n = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, double(value));
        if (n <= 0 || n >= int(sizeof buffer)) return "0";
        s.assign(buffer, size_t(n));
        if (std::strtof(buffer, nullptr) == value) break;
    }
#endif
    return s == "-0" ? "0" : s;
}

void Achievment::updateAchievments() {
    auto& store = eng::engine().store();
    const std::string& key = name();
    // The stored flag only ever turns isClaimed on here; a missing flag does not reset it.
    if (store.getString(kClaimedPrefix + key, "") == "True") {
        isClaimed = true;
        isReadyToClaim = false;
        setActive(claimButton, false);
    }
    setText(nameOfAcievmentOrMission, key);
    setText(discription, nameAndDiscription.size() > 1 ? nameAndDiscription[1] : "");
    // With isuseLocalforcurrentStatus set, currentStatus is left as the caller put it, so it has
    // to be filled in before this call.
    if (!isuseLocalforcurrentStatus) currentStatus = static_cast<float>(store.getInt(key, 0));
    if (!isClaimed) {
        if (gemsAndCoindReward.size() > 0)
            setText(gemsAndCoindReward[0], std::to_string(gemsReward));
        if (gemsAndCoindReward.size() > 1)
            setText(gemsAndCoindReward[1], std::to_string(coinsReward));
    }
    AchievmentAndMissionManager* manager = achievmentAnMissionManager.alive();
    // A claimed goal whose source dropped again still reads as done.
    const bool done = isClaimed || currentStatus >= total;
    // Readiness is not kept: if the count falls below total before the claim, the button is hidden
    // again.
    if (!done) {
        isReadyToClaim = false;
        setActive(claimButton, false);
        setText(statusText, progressText(currentStatus));
    } else {
        if (!isClaimed) {
            isReadyToClaim = true;
            setActive(claimButton, true);
            if (manager) manager->pushUpCompletedAchiements();
        }
        // Shows total instead of the real count, so 35 out of 20 reads "20/20", and a claimed goal
        // whose count dropped still reads as full.
        setText(statusText, progressText(total));
    }
    // 900 of 3600 fills a quarter of the bar. The test on total avoids dividing by zero.
    if (eng::Image* bar = filler.alive())
        bar->fillAmount =
            done ? 1.0f : (total > 0 ? std::clamp(currentStatus / total, 0.0f, 1.0f) : 0.0f);
    // Has to come after the branches above, since the card's look depends on both flags.
    showLook();
    if (manager) manager->pushDownCompletedAchiements();
}

std::string Achievment::progressText(float progress) const {
    if (!countsSeconds) return shortest(progress) + "/" + shortest(total);
    // Whole minutes played: 975 s is 16, not yet 17.
    auto minutes = [](float seconds) { return shortest(std::floor(seconds / 60)); };
    return minutes(progress) + "/" + minutes(total) + " min";
}

void Achievment::clickOnClaimButton() {
    // Once only: a second tap in the same moment, or a call after the claim, pays nothing.
    auto& store = eng::engine().store();
    const std::string claimedKey = kClaimedPrefix + name();
    // The store is checked as well as the fields, because isClaimed may be out of date until
    // updateAchievments has read the flag.
    if (isClaimed || !isReadyToClaim || store.getString(claimedKey, "") == "True") return;
    setActive(claimButton, false);
    // Must be written before updateAchievments below, which reads it back to set isClaimed, clear
    // isReadyToClaim and keep the button hidden.
    store.setString(claimedKey, "True");
    Preferences::set_totalCoins(addCapped(Preferences::totalCoins(), coinsReward));
    Preferences::set_totalGems(addCapped(Preferences::totalGems(), gemsReward));
    updateAchievments();
    if (AchievmentAndMissionManager* manager = achievmentAnMissionManager.alive())
        manager->showReward(coinsReward, gemsReward);
}

void Achievment::showLook() {
    if (eng::Image* c = card.alive()) {
        // Claimed is tested first, so it wins even if isReadyToClaim is still set.
        if (isClaimed)
            rewards::showPicture(c, claimedSp, kClaimedTint);
        else if (isReadyToClaim)
            rewards::showPicture(c, readySp, kReadyTint);
        else
            rewards::showPicture(c, cardSp, kCardTint);
    }
    setActive(claimedMark, isClaimed);
}
