#include "scenes/CurrencyBar.h"

#include <string>

#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Graphics.h"
#include "engine/Widgets.h"
#include "level/PanelBackdrop.h"
#include "scenes/Catalogues.h"
#include "scenes/SceneKit.h"
#include "screens/UpdateUIManager.h"

namespace game {
namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

constexpr float kBarY = 4.4f;
constexpr Vec2 kPillSize{2.6f, 0.7f};
constexpr Vec2 kPillIconSize{0.55f, 0.55f};
constexpr float kPillIconX = -0.95f;
// With a text box 1.8 wide the value spans -0.65 to 1.15, just clear of the icon, whose right edge
// is at -0.95 + 0.275 = -0.675. A wider box or icon needs this moved.
constexpr float kPillValueX = 0.25f;
constexpr Vec2 kXpBarSize{1.6f, 0.26f};
// The bar spans -0.45 to 1.15 inside its pill, leaving room for the level badge, which ends at
// -0.6.
constexpr float kXpBarX = 0.35f;
constexpr float kNextRewardY = 3.7f;
constexpr int kBarCanvasOrder = 1;
constexpr int kPanelCanvasOrder = 20;  // over the screen and its lists, under settings
// Panels shut off the whole screen behind them: a touch area a little larger than the view.
constexpr Vec2 kBlockerSize{16, 11};

// Makes one icon-and-number pill and returns only its text, the part that changes later. The last
// argument of kit::image rises from 1 for the pill to 2 for the icon, so the icon draws over it.
eng::Text* pill(eng::World& w, GameObject* bar, const char* name, float x, const char* icon,
                const char* textName) {
    GameObject* p = kit::object(w, name, bar, {x, kBarY, 0});
    kit::image(p, "currency_pill", kPillSize, 1);
    kit::image(kit::object(w, "Icon", p, {kPillIconX, 0, 0}), icon, kPillIconSize, 2);
    return kit::text(w, textName, p, {kPillValueX, 0, 0}, "0", 0.36f, kit::kWhite, {1.8f, 0.6f});
}

// An amount read after its icon: left-aligned in a box that starts just right of the icon.
eng::Text* amount(eng::World& w, GameObject* parent, const char* name, float x, float fontSize,
                  float width, eng::Color ink = kit::kInk) {
    eng::Text* t =
        kit::text(w, name, parent, {x, 0, 0}, "0", fontSize, ink, {width, fontSize * 1.5f});
    t->align = eng::TextAlign::Left;
    return t;
}

void buildTopBar(eng::World& w, GameObject* bar, UpdateUIManager* ui, eng::Color wallInk) {
    ui->coinText = pill(w, bar, "Coins", -3.6f, "icon_coin", "CoinText");
    ui->gemText = pill(w, bar, "Gems", -0.6f, "gem", "GemText");

    GameObject* xp = kit::object(w, "Experience", bar, {2.5f, kBarY, 0});
    kit::image(xp, "currency_pill", kPillSize, 1);
    GameObject* badge = kit::object(w, "Icon", xp, {kPillIconX, 0, 0});
    kit::image(badge, "icon_xp", {0.7f, 0.7f}, 2);
    ui->mainxpText = kit::text(w, "LevelText", badge, {}, "0", 0.3f, kit::kWhite, {0.7f, 0.5f});
    GameObject* track = kit::object(w, "PointsBar", xp, {kXpBarX, 0, 0});
    kit::image(track, "xp_bar_back", kXpBarSize, 2);
    eng::Image* fill = kit::image(kit::object(w, "Fill", track, {}), "xp_bar_fill", kXpBarSize, 3);
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->fillAmount = 0;
    ui->subxpFill = fill;
    ui->subxpText =
        kit::text(w, "PointsText", track, {}, "0/50", 0.3f, kit::kWhite, {kXpBarSize.x, 0.4f});

    // What the next experience level pays, under its bar.
    GameObject* next = kit::object(w, "NextReward", bar, {2.5f, kNextRewardY, 0});
    kit::text(w, "Label", next, {-1.3f, 0, 0}, "Next:", 0.3f, wallInk, {1.2f, 0.45f});
    kit::image(kit::object(w, "CoinIcon", next, {-0.3f, 0, 0}), "coin", {0.4f, 0.4f}, 2);
    ui->coinRewardTxt = amount(w, next, "CoinRewardText", 0.4f, 0.3f, 0.9f, wallInk);
    kit::image(kit::object(w, "GemIcon", next, {1.3f, 0, 0}), "gem", {0.4f, 0.4f}, 2);
    ui->gemRewardTxt = amount(w, next, "GemRewardText", 1.95f, 0.3f, 0.9f, wallInk);
}

// A reward figure inside the gift box: its picture, and the amount as its first child.
void rewardFigure(eng::World& w, GameObject* box, const char* name, float x, const char* icon) {
    // The two figures share one row: the coin amount ends at -1.5 + 1.05 + 0.7 = 0.25, and the gem
    // picture starts at 0.7 - 0.3 = 0.4. A longer amount box would run into the gem.
    GameObject* f = kit::object(w, name, box, {x, -1.7f, 0});
    kit::image(f, icon, {0.6f, 0.6f}, 3);
    amount(w, f, "Amount", 1.05f, 0.4f, 1.4f);
}

// Makes an empty panel, centred and hidden; callers add the content afterwards. The collider is
// much larger than the picture, so touches beside the panel are caught too.
GameObject* panel(eng::World& w, GameObject* layer, const char* name, const char* picture,
                  Vec2 size) {
    GameObject* p = kit::object(w, name, layer, {});
    kit::image(p, picture, size, 1);
    p->add<eng::BoxCollider>()->size = kBlockerSize;
    p->setActive(false);
    return p;
}

void buildClaim(eng::World& w, GameObject* layer, UpdateUIManager* ui) {
    GameObject* claim = panel(w, layer, "ClaimPanel", "panel_claim", {8, 6});
    // Read by position: the box first, in it the coin figure then the gem figure.
    GameObject* box = kit::object(w, "GiftBox", claim, {0, 0.6f, 0});
    kit::image(box, "gift_box", {2, 2}, 2);
    rewardFigure(w, box, "Coins", -1.5f, "coin");
    rewardFigure(w, box, "Gems", 0.7f, "gem");
    kit::text(w, "Title", claim, {0, 2.55f, 0}, "Level Up!", 0.45f, kit::kWhite, {6, 0.7f});
    eng::Ref<UpdateUIManager> r(ui);
    kit::button(w, "ClaimButton", claim, {0, -2.2f, 0}, "button_green", {2.6f, 0.9f}, "Claim", [r] {
        if (UpdateUIManager* u = r.alive()) u->ClaimClick();
    });
    // The panel's one answer is to collect: the back key does the same.
    kit::backAnswers(claim, [r] {
        if (UpdateUIManager* u = r.alive()) u->ClaimClick();
    });
    ui->claimPannel = claim;
}

void buildAnnouncement(eng::World& w, GameObject* layer, UpdateUIManager* ui) {
    GameObject* note = panel(w, layer, "T2UnlockPopup", "panel_announce", {7, 4.4f});
    // The title on the ribbon, the message in the inset box under it.
    kit::text(w, "Title", note, {0, 1.74f, 0}, "Good news!", 0.38f, kit::kWhite, {4.6f, 0.6f});
    // Inside the inset box, clear of its frame above and of the button below.
    eng::Text* t = kit::text(w, "Message", note, {0, -0.15f, 0},
                             "The Steakhouse can now be unlocked on the world map!", 0.28f,
                             kit::kInk, {5.6f, 1.3f});
    t->wrap = true;
    eng::Ref<UpdateUIManager> r(ui);
    kit::button(w, "OkButton", note, {0, -1.5f, 0}, "button_green", {2.2f, 0.8f}, "OK", [r] {
        if (UpdateUIManager* u = r.alive()) u->T2UnlockPopupClose();
    });
    kit::backAnswers(note, [r] {
        if (UpdateUIManager* u = r.alive()) u->T2UnlockPopupClose();
    });
    ui->T2UnlockPopup = note;
}

}  // namespace

UpdateUIManager* buildCurrencyDisplay(eng::World& w, int tableNumber, int sceneLoadNumber,
                                      eng::Color wallInk) {
    ensureCatalogues(w);
    GameObject* bar = w.create("UpdateUIManager");
    bar->add<eng::Canvas>()->order = kBarCanvasOrder;
    auto* ui = bar->add<UpdateUIManager>();
    ui->tableNumber = tableNumber;
    ui->sceneLoadNumber = sceneLoadNumber;
    buildTopBar(w, bar, ui, wallInk);

    GameObject* layer = w.create("RewardPanels");
    layer->add<eng::Canvas>()->order = kPanelCanvasOrder;
    GameObject* shade = kit::object(w, "Shade", layer, {});
    auto* dim = shade->add<eng::Image>();
    dim->size = kBlockerSize;
    dim->color = kit::kCoverShade;
    auto* backdrop = shade->add<PanelBackdrop>();
    // A level-up and the announcement can open together: the reward is claimed first, and the
    // announcement waits under it.
    buildAnnouncement(w, layer, ui);
    buildClaim(w, layer, ui);
    backdrop->panels = {ui->claimPannel, ui->T2UnlockPopup};
    ui->CoinAnim = kit::rewardBurst(w, "CoinAnim", layer, {0, 0.6f, 0}, "coin");
    ui->GemAnim = kit::rewardBurst(w, "GemAnim", layer, {0, 0.6f, 0}, "gem");
    auto* chime = layer->add<eng::AudioSource>();
    chime->clip = "reward";
    ui->rewardSound = chime;
    return ui;
}

}  // namespace game
