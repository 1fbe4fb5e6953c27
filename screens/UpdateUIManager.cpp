/*
 * Runs the menu's coin, gem and experience displays, the level-up reward, the shop tabs and the
 * buttons that leave for another scene. Values live in Preferences; the methods read them, change
 * them and write the labels again. A full experience bar makes SubXpShow raise the level and set
 * the claim flag, ClaimOpening shows the waiting reward, and ClaimClick has it paid and clears the
 * flag. Widgets are reached through references that may be empty, in which case that part of the
 * display is skipped.
 */
#include "screens/UpdateUIManager.h"

#include <algorithm>
#include <vector>

#include "catalogue/Economy_Handler.h"
#include "catalogue/Product_Handler.h"
#include "catalogue/SceneTravel.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Saturating.h"
#include "engine/Widgets.h"
#include "progress/Comfort.h"
#include "progress/Preferences.h"
#include "screens/ClickSound.h"

namespace {

// From this experience level on the reward is level x 100 coins and 10 gems.
constexpr int kFormulaLevel = 9;
constexpr int kFormulaCoinsPerLevel = 100;
constexpr int kFormulaGems = 10;
// The second restaurant can be bought from this experience level.
constexpr int kT2Level = 5;
constexpr eng::Color kSelectedLabel{254 / 255.0f, 251 / 255.0f, 167 / 255.0f, 1};
constexpr eng::Color kOtherLabel{85 / 255.0f, 51 / 255.0f, 27 / 255.0f, 1};
constexpr eng::Color kSelectedStandIn{0.93f, 0.6f, 0.2f, 1};
constexpr eng::Color kOtherStandIn{0.72f, 0.62f, 0.5f, 1};
constexpr float kPopupStartScale = 0.6f;
constexpr float kPopupGrowSeconds = 0.35f;

// Entry i of a reward list; a list too short for it (a catalogue set up wrong) pays nothing
// rather than reading past its end.
int entry(const std::vector<int>* list, int i) {
    if (!list || i < 0 || static_cast<size_t>(i) >= list->size()) return 0;
    return (*list)[static_cast<size_t>(i)];
}
// Points into the live catalogue object, so use the result at once and do not store it. Without a
// catalogue it is nullptr, which entry turns into a reward of 0.
const std::vector<int>* coinList() {
    Economy_Handler* e = Economy_Handler::instance.alive();
    return e ? &e->XpCoinReward : nullptr;
}
const std::vector<int>* gemList() {
    Economy_Handler* e = Economy_Handler::instance.alive();
    return e ? &e->XpGemReward : nullptr;
}

void setText(const eng::Ref<eng::Text>& t, int value) {
    if (eng::Text* text = t.alive()) text->text = std::to_string(value);
}
void setActive(const eng::Ref<eng::GameObject>& o, bool on) {
    if (eng::GameObject* g = o.alive()) g->setActive(on);
}

}  // namespace

void UpdateUIManager::fields(eng::FieldIO& io) {
    io("CoinAnim", CoinAnim)("GemAnim", GemAnim)("coinText", coinText)("gemText", gemText)(
        "subxpText", subxpText)("mainxpText", mainxpText)("kitchenBt", kitchenBt)(
        "ingredientBt", ingredientBt)("kitchenPannel", kitchenPannel)(
        "ingredientPannel", ingredientPannel)("clicked", clicked)("unclicked", unclicked)(
        "UpgradesPannel", UpgradesPannel)("claimPannel", claimPannel)(
        "coinRewardTxt", coinRewardTxt)("gemRewardTxt", gemRewardTxt)("tableNumber", tableNumber)(
        "sceneLoadNumber", sceneLoadNumber)("T2UnlockPopup", T2UnlockPopup)("subxpFill", subxpFill)(
        "rewardSound", rewardSound);
}

// SubXpShow comes before ClaimOpening because it may raise the level and set the claim flag; the
// other way round, a level gained now would not open its claim panel in this run. The second
// restaurant's announcement also reads the level, so it follows too.
void UpdateUIManager::Start() {
    MainCoinsShow();
    MainGemsShow();
    SubXpShow();
    ClaimOpening();
    XpNextReward();
    if (Preferences::t2lock() <= 0) T2UnlockAnnouncement();
}

// The list starts at level 1, so level 3 reads entry 2, while level 9 is worked out as 9 x 100 =
// 900. The product is formed as long long so that a huge level cannot overflow before it is
// limited to int.
int UpdateUIManager::coinReward(int level) {
    if (level >= kFormulaLevel)
        return eng::addSaturated(0, static_cast<long long>(level) * kFormulaCoinsPerLevel);
    return level < 1 ? 0 : entry(coinList(), level - 1);
}

// Follows the same split as coinReward, but the amount from level 9 on is flat.
int UpdateUIManager::gemReward(int level) {
    if (level >= kFormulaLevel) return kFormulaGems;
    return level < 1 ? 0 : entry(gemList(), level - 1);
}

void UpdateUIManager::MainCoinsShow() {
    setText(coinText, Preferences::totalCoins());
}
void UpdateUIManager::MainGemsShow() {
    setText(gemText, Preferences::totalGems());
}
void UpdateUIManager::MainXpShow() {
    setText(mainxpText, Preferences::totalXP());
}

void UpdateUIManager::showPoints() {
    int points = Preferences::subXP();
    int needed = Preferences::subXP2();
    if (eng::Text* t = subxpText.alive())
        t->text = std::to_string(points) + "/" + std::to_string(needed);
    if (eng::Image* fill = subxpFill.alive())
        fill->fillAmount =
            needed > 0
                ? std::clamp(static_cast<float>(points) / static_cast<float>(needed), 0.0f, 1.0f)
                : 0.0f;
}

void UpdateUIManager::showLevelCoinsGems() {
    MainXpShow();
    MainCoinsShow();
    MainGemsShow();
}

void UpdateUIManager::SubXpShow() {
    showPoints();
    // With 45 points on a bar of 40, the level goes up by 1, the points return to 0 and the next
    // bar is longer by xpBarGrowth. The reward is not paid here; the flag only marks it as
    // waiting.
    if (Preferences::subXP() >= Preferences::subXP2()) {
        // One level per call; points beyond the bar are dropped.
        Preferences::set_totalXP(eng::addSaturated(Preferences::totalXP(), 1));
        Preferences::set_subXP(0);
        Preferences::set_subXP2(eng::addSaturated(Preferences::subXP2(), Preferences::xpBarGrowth));
        // The bar was drawn above with the old points, so it is drawn again after the reset.
        showPoints();
        Preferences::set_ClaimPref(1);
    }
    showLevelCoinsGems();
    XpNextReward();
}

// The box is the panel's first child, and it is what grows and shrinks while the panel as a whole
// is switched on or off. It is nullptr without a panel.
eng::GameObject* UpdateUIManager::claimBox() const {
    eng::GameObject* panel = claimPannel.alive();
    return panel ? panel->child(0) : nullptr;
}

void UpdateUIManager::ClaimOpening() {
    if (Preferences::ClaimPref() == 1) {
        int level = Preferences::totalXP();
        if (eng::GameObject* box = claimBox()) {
            // A shrink left from an earlier claim would hide the panel when it ends, so it is
            // killed. It may also have left the box at scale 0, hence the reset to full size.
            eng::tweens().kill(box);
            box->localScale = {1, 1, 1};
            // The box's first child holds the coin amount and its second the gems; in each, the
            // number is the Text on the holder's own first child.
            auto amount = [box](size_t holder, int value) {
                eng::GameObject* h = box->child(holder);
                eng::GameObject* label = h ? h->child(0) : nullptr;
                if (eng::Text* t = label ? label->get<eng::Text>() : nullptr)
                    t->text = std::to_string(value);
            };
            amount(0, coinReward(level));
            amount(1, gemReward(level));
        }
        setActive(claimPannel, true);
    }
    showLevelCoinsGems();
}

void UpdateUIManager::ClaimClick() {
    // Without the catalogue the reward could not be paid; it keeps waiting instead of being lost.
    Economy_Handler* economy = Economy_Handler::instance.alive();
    // The flag guards against paying twice: it is cleared in the same call, so a second click
    // while the box is still shrinking finds 0 and pays nothing.
    if (Preferences::ClaimPref() == 1 && economy) {
        celebrateReward(true, true);
        Preferences::set_ClaimPref(0);
        economy->TotalXpReward();
        if (eng::GameObject* box = claimBox()) {
            // The panel is hidden only once the box has shrunk. The callback carries its own copy
            // of the panel reference, so it does not depend on this manager still existing.
            eng::tweens()
                .scale(box, {0, 0, 1}, kBoxShrinkSeconds)
                .setEase(eng::Ease::Linear)
                .onComplete([panel = claimPannel] { setActive(panel, false); });
        } else {
            // With no box there is no animation to wait for, so the panel closes at once.
            setActive(claimPannel, false);
        }
        // Read after the payment, so that the labels show the new totals.
        showLevelCoinsGems();
    }
    XpNextReward();
}

// Either burst can be left out, but the sound plays whichever is chosen.
void UpdateUIManager::celebrateReward(bool coins, bool gems) {
    for (const auto* anim : {coins ? &CoinAnim : nullptr, gems ? &GemAnim : nullptr}) {
        eng::GameObject* burst = anim ? anim->alive() : nullptr;
        if (!burst) continue;
        burst->setActive(true);
        for (auto* p : burst->getInChildren<eng::ParticleBurst>()) comfort::burst(p);
        // The reference is copied because the callback runs after this method has returned, when
        // the manager and its CoinAnim and GemAnim fields may be gone.
        eng::after(burst, kBurstSeconds, [r = *anim] { setActive(r, false); });
    }
    if (eng::AudioSource* s = rewardSound.alive()) s->playOneShot(s->clip);
}

void UpdateUIManager::XpNextReward() {
    int level = Preferences::totalXP();
    if (level < kFormulaLevel) {
        // Indexing by the level itself looks one level ahead: at level 3 this reads entry 3, the
        // one coinReward uses for level 4. At level 0 it shows the first entry.
        setText(coinRewardTxt, entry(coinList(), level));
        setText(gemRewardTxt, entry(gemList(), level));
    } else {
        setText(coinRewardTxt, coinReward(level));
        setText(gemRewardTxt, kFormulaGems);
    }
}

void UpdateUIManager::T2UnlockAnnouncement() {
    eng::GameObject* popup = T2UnlockPopup.alive();
    // Below the required level the method returns without setting the shown flag, so a later Start
    // can still announce the restaurant. Once the flag is set, the popup is only hidden.
    if (Preferences::totalXP() < kT2Level || Preferences::t2lockpopUp() > 0) {
        if (popup) popup->setActive(false);
        return;
    }
    if (popup) {
        popup->setActive(true);
        // The small scale has to be set before the tween starts, since the tween grows the popup
        // from its current size to 1.
        popup->localScale = {kPopupStartScale, kPopupStartScale, 1};
        eng::tweens()
            .scale(popup, {1, 1, 1}, kPopupGrowSeconds)
            .setEase(comfort::pop(eng::Ease::OutBack));
    }
    Preferences::set_t2lockpopUp(1);
}

void UpdateUIManager::T2UnlockPopupClose() {
    setActive(T2UnlockPopup, false);
}

// Repaints both tabs on each call, so the one losing the selection gets its plain look back. It
// makes no sound; selectTab adds the click.
void UpdateUIManager::showTab(bool kitchen) {
    auto look = [](const eng::Ref<eng::GameObject>& tab, const std::string& picture,
                   eng::Color standIn, eng::Color label) {
        eng::GameObject* bt = tab.alive();
        if (!bt) return;
        if (auto* im = bt->get<eng::Image>()) {
            // Until a tab's art exists its pill is a block tinted for its state.
            bool drawn = eng::engine().resources().pictureExists(picture);
            im->sprite = drawn ? picture : std::string();
            im->color = drawn ? eng::Color{} : standIn;
        }
        for (eng::Text* t : bt->getInChildren<eng::Text>(true)) t->color = label;
    };
    look(kitchenBt, kitchen ? clicked : unclicked, kitchen ? kSelectedStandIn : kOtherStandIn,
         kitchen ? kSelectedLabel : kOtherLabel);
    look(ingredientBt, kitchen ? unclicked : clicked, kitchen ? kOtherStandIn : kSelectedStandIn,
         kitchen ? kOtherLabel : kSelectedLabel);
    // The other panel is hidden before the chosen one is shown, so the two are not active
    // together.
    setActive(kitchen ? ingredientPannel : kitchenPannel, false);
    setActive(kitchen ? kitchenPannel : ingredientPannel, true);
}

void UpdateUIManager::selectTab(bool kitchen) {
    showTab(kitchen);
    screens::playSceneClick();
}

void UpdateUIManager::KitchenClick() {
    selectTab(true);
}
void UpdateUIManager::IngredientClick() {
    selectTab(false);
}

void UpdateUIManager::OpenUpgrades() {
    setActive(UpgradesPannel, true);
    screens::playSceneClick();
}

void UpdateUIManager::CloseUpgrades() {
    setActive(UpgradesPannel, false);
    screens::playSceneClick();
}

// The chosen level is recorded and the menu told the table number before the scene change is
// requested, so both are in place when the next scene loads. Without a Product_Handler the change
// still goes ahead.
void UpdateUIManager::LevelClick(int a) {
    Preferences::set_Ads_Play1(eng::addSaturated(Preferences::Ads_Play1(), 1));
    CurrentLevelNumber = a;
    if (Product_Handler* menu = Product_Handler::instance.alive()) menu->loadSprite(tableNumber);
    SceneTravel::loadThroughLoadingScreen(sceneLoadNumber);
    screens::playSceneClick();
}

// Counts in Ads_Play, a separate counter from the Ads_Play1 that LevelClick raises. The addition
// is saturated so that the count cannot overflow.
void UpdateUIManager::HomeClick() {
    Preferences::set_Ads_Play(eng::addSaturated(Preferences::Ads_Play(), 1));
    SceneTravel::loadThroughLoadingScreen(SceneTravel::kWorldMapNumber);
}
