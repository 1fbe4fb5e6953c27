/*
 * Runs a two-tab rewards panel: a tab press switches the pages and their button art, then
 * refreshes the goals and opens the panel if it is closed. Data flows one way, from the goal
 * handler into the entries and from the entries' ready flags into the badge, so the badge is only
 * as fresh as the flags it counts. Closing undoes the opening steps, including a pop that is still
 * running. Object references are looked up at the moment of use and skipped when they are not
 * alive.
 */
#include "rewards/AchievmentAndMissionManager.h"

#include "engine/Engine.h"
#include "progress/Comfort.h"
#include "rewards/Achievment.h"
#include "rewards/AchievmentAndMissionHandler.h"
#include "rewards/Pictures.h"
#include "screens/ClickSound.h"
#include "screens/ModalLayer.h"
#include "screens/UpdateUIManager.h"

namespace {

constexpr eng::Color kShownLabel{254 / 255.0f, 251 / 255.0f, 167 / 255.0f, 1};
constexpr eng::Color kOtherLabel{85 / 255.0f, 51 / 255.0f, 27 / 255.0f, 1};
// Stand-ins while the tab art is missing: warm gold for the tab shown, muted cream-brown else.
constexpr eng::Color kShownTint{0.93f, 0.6f, 0.16f, 1};
constexpr eng::Color kOtherTint{0.78f, 0.66f, 0.52f, 1};
constexpr float kPopFrom = 0.85f;

// An index past the end and a dead reference both give nullptr, so the per-tab lists may be
// shorter than two and callers need one check.
template <class T>
T* at(const std::vector<eng::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].alive() : nullptr;
}

}  // namespace

void AchievmentAndMissionManager::fields(eng::FieldIO& io) {
    io("updateUIManager", updateUIManager)("achievmentsAndMissions", achievmentsAndMissions)(
        "achievmentsAndMissionsBts", achievmentsAndMissionsBts)("whiteAndBlackSprites",
                                                                whiteAndBlackSprites)(
        "achievmentsAndMissionsImages", achievmentsAndMissionsImages)("achivemnets", achivemnets)(
        "AceivementOpen", AceivementOpen)("readyBadge", readyBadge)("readyCount", readyCount);
}

// Numbers other than 0 and 1 are dropped before anything changes, so there is no click sound for
// them either. The pages are switched before the panel is opened, so it appears on the right tab.
void AchievmentAndMissionManager::clickOnEnableMode(int number) {
    if (number != 0 && number != 1) return;
    for (size_t i = 0; i < 2; ++i) {
        const bool shown = static_cast<int>(i) == number;
        if (eng::GameObject* page = at(achievmentsAndMissions, i)) page->setActive(shown);
        // The art list is indexed by state, not by tab: with number 1, tab 0 takes picture [0] and
        // tab 1 takes picture [1]. A list too short for the state gives an empty name.
        const std::string picture = whiteAndBlackSprites.size() > (shown ? 1u : 0u)
                                        ? whiteAndBlackSprites[shown ? 1 : 0]
                                        : std::string();
        rewards::showPicture(at(achievmentsAndMissionsImages, i), picture,
                             shown ? kShownTint : kOtherTint);
        if (eng::GameObject* bt = at(achievmentsAndMissionsBts, i))
            if (eng::GameObject* label = bt->child(0))
                if (auto* t = label->get<eng::Text>()) t->color = shown ? kShownLabel : kOtherLabel;
    }
    loadMissionsAndAchievments();
    screens::playSceneClick();
}

void AchievmentAndMissionManager::Start() {
    refreshEntries();
}

void AchievmentAndMissionManager::refreshEntries() {
    AchievmentAndMissionHandler* goals = AchievmentAndMissionHandler::instance.alive();
    // Runs before the loop, so that the entries read goals already recomputed from coins, XP and
    // upgrades.
    if (goals) goals->XpRelatedAcheivements();
    for (const auto& ref : achivemnets) {
        Achievment* entry = ref.alive();
        if (!entry) continue;
        // The play-time entry takes the seconds played so far, as when it comes into view.
        if (entry->isuseLocalforcurrentStatus && goals)
            entry->currentStatus = goals->currentTimeSpane;
        entry->updateAchievments();
    }
    // Comes last because the count reads the ready flags of entries the loop has just updated.
    showReadyBadge();
}

int AchievmentAndMissionManager::readyToClaim() const {
    int ready = 0;
    for (const auto& ref : achivemnets)
        if (const Achievment* entry = ref.get(); entry && entry->isReadyToClaim) ++ready;
    return ready;
}

void AchievmentAndMissionManager::showReadyBadge() {
    const int ready = readyToClaim();
    if (eng::GameObject* badge = readyBadge.alive()) badge->setActive(ready > 0);
    if (eng::Text* count = readyCount.alive()) count->text = std::to_string(ready);
}

void AchievmentAndMissionManager::loadMissionsAndAchievments() {
    refreshEntries();
    eng::GameObject* panel = AceivementOpen.alive();
    // Switching tabs in an open panel ends here, after the refresh, so the pop is not replayed.
    if (!panel || panel->activeInHierarchy()) return;
    screens::showLayerOf(panel, true);
    panel->setActive(true);
    panel->localScale = {kPopFrom, kPopFrom, 1};
    // A scale tween left on the panel would compete with the new one, so it is stopped before the
    // pop from 0.85 to 1 begins.
    eng::tweens().kill(panel);
    eng::tweens().scale(panel, {1, 1, 1}, kOpenSeconds).setEase(comfort::pop(eng::Ease::OutBack));
}

void AchievmentAndMissionManager::closeAcheivement() {
    if (eng::GameObject* panel = AceivementOpen.alive()) {
        eng::tweens().kill(panel);
        // Stopping the pop midway can leave the panel at a scale between 0.85 and 1, so full size
        // is restored by hand.
        panel->localScale = {1, 1, 1};
        panel->setActive(false);
        screens::showLayerOf(panel, false);
    }
}

// Each ready entry is put first in turn, so the last one in the list ends on top: of A, B, C with
// A and C ready, the order becomes C, A, B.
void AchievmentAndMissionManager::pushUpCompletedAchiements() {
    for (const auto& ref : achivemnets)
        if (Achievment* entry = ref.alive(); entry && entry->isReadyToClaim)
            entry->gameObject()->setAsFirstSibling();
}

// Claimed entries keep their list order at the bottom: of A, B, C with A and C claimed, the order
// becomes B, A, C.
void AchievmentAndMissionManager::pushDownCompletedAchiements() {
    for (const auto& ref : achivemnets)
        if (Achievment* entry = ref.alive(); entry && entry->isClaimed && !entry->isReadyToClaim)
            entry->gameObject()->setAsLastSibling();
}

// The amounts only choose which celebrations play; no balance is changed here. The badge is
// recounted without refreshing the entries, so the claimed entry's ready flag must be cleared
// before this call.
void AchievmentAndMissionManager::showReward(int coins, int gems) {
    if (UpdateUIManager* ui = updateUIManager.alive()) {
        ui->MainCoinsShow();
        ui->MainGemsShow();
        ui->celebrateReward(coins > 0, gems > 0);
    }
    showReadyBadge();
}

// Also gives -1 for an open panel with neither page active; if both were active, tab 0 would win.
int AchievmentAndMissionManager::shownTab() const {
    eng::GameObject* panel = AceivementOpen.alive();
    if (!panel || !panel->activeInHierarchy()) return -1;
    for (size_t i = 0; i < 2; ++i)
        if (eng::GameObject* page = at(achievmentsAndMissions, i); page && page->activeSelf())
            return static_cast<int>(i);
    return -1;
}
