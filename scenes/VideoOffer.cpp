#include "scenes/VideoOffer.h"

#include "scenes/SceneKit.h"
#include "upgrades/RewardedAdsVeltorNew.h"
#include "upgrades/UpgradeManager.h"

namespace game {
namespace {

constexpr eng::Vec2 kButtonSize{3.0f, 1.4f};
constexpr float kApart = 1.7f;  // each button's centre from the slot's

void videoButton(eng::World& w, eng::GameObject* slot, const char* name, float x,
                 const char* caption, UpgradeManager* upgrades) {
    // The click itself is the offer's: the component adds the video to it when it starts.
    eng::GameObject* b = kit::button(w, name, slot, {x, 0, 0}, "button_green", kButtonSize, "", {});
    kit::text(w, "Caption", b, {0, 0.28f, 0}, caption, 0.26f, kit::kWhite, {2.6f, 0.5f});
    kit::text(w, "Amount", b, {-0.25f, -0.26f, 0},
              "+" + std::to_string(RewardedAdsVeltorNew::kRewardCoins), 0.4f, kit::kWhite,
              {1.2f, 0.6f});
    kit::image(kit::object(w, "Coin", b, {0.45f, -0.26f, 0}), "icon_coin", {0.46f, 0.46f}, 11);
    b->add<RewardedAdsVeltorNew>()->upgardeManager = upgrades;
}

}  // namespace

void buildVideoOffer(eng::World& w, eng::GameObject* slot, UpgradeManager* upgrades) {
    if (!slot) return;
    // One offer with a second chance: the other video, should the first not suit or not load.
    videoButton(w, slot, "WatchVideo1", -kApart, "Watch a video", upgrades);
    videoButton(w, slot, "WatchVideo2", kApart, "Another video", upgrades);
}

}  // namespace game
