// Every panel of every screen, shown on a phone held sideways (the view 585 x 390 CSS pixels of
// an 844 x 390 screen): each of its targets answers across a fingertip, measured by the hit test
// from the target's middle outwards, but where a neighbour closer than that takes over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/desktop/GameSetup.h"
#include "app/shared/Options.h"
#include "app/shared/SimulatedAds.h"
#include "catalogue/SceneNames.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Input.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

bool under(const eng::GameObject* o, const eng::GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

class Fingertips : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        eng::EngineConfig config;
        config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
        config.dataDir = COUNTER_RUSH_DATA_DIR;
        config.store = eng::makeMemoryStore();
        engine_ = std::make_unique<eng::Engine>(std::move(config));
        app::Options options;
        options.scene = GetParam();
        std::string error;
        ASSERT_TRUE(app::startGame(*engine_, options, &error)) << error;
        engine_->camera().setScreenSize(585, 390);
        step(1);
    }
    void step(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) engine_->frame(kFrame);
    }
    // The targets under root narrower or lower than a fingertip where no neighbour crowds them.
    std::vector<std::string> smallTargets(const eng::GameObject* root) {
        std::vector<std::string> small;
        for (eng::BoxCollider* box : engine_->world().findAll<eng::BoxCollider>(false)) {
            const eng::GameObject* o = box->gameObject();
            if (box->overlapArea || !box->enabled() || !o->activeInHierarchy() || !under(o, root))
                continue;
            const auto span =
                eng::Input::span(engine_->world(), engine_->camera(), *o, box->worldBox());
            if (!span) continue;
            if ((span->across < eng::Input::kLeastTouchPx && !span->crowdedAcross) ||
                (span->down < eng::Input::kLeastTouchPx && !span->crowdedDown))
                small.push_back(o->path() + ": " + std::to_string(int(span->across)) + " x " +
                                std::to_string(int(span->down)));
        }
        return small;
    }
    std::unique_ptr<eng::Engine> engine_;
};

TEST_P(Fingertips, EveryPanelsTargetsTakeAFingertip) {
    int panels = 0;
    std::vector<eng::GameObject*> canvases;  // copied: showing a panel may make new objects
    for (const auto& root : engine_->world().roots())
        if (root->activeSelf() && root->get<eng::Canvas>()) canvases.push_back(root.get());
    for (eng::GameObject* root : canvases) {
        EXPECT_EQ(smallTargets(root), std::vector<std::string>{}) << root->name;
        // Each panel the screen keeps hidden, shown on its own and grown in.
        std::vector<eng::GameObject*> hidden;
        for (size_t i = 0; i < root->childCount(); ++i)
            if (!root->child(i)->activeSelf()) hidden.push_back(root->child(i));
        for (eng::GameObject* panel : hidden) {
            panel->setActive(true);
            step(1);
            if (!panel->activeSelf()) continue;  // closed itself: nothing for it to show now
            ++panels;
            EXPECT_EQ(smallTargets(panel), std::vector<std::string>{}) << panel->path();
            panel->setActive(false);
            step(0.1f);
        }
    }
    EXPECT_GT(panels, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, Fingertips,
                         ::testing::Values(game::kMainScene, game::kWorldScene, game::kLevelScene,
                                           game::kFoodTruckScene),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
