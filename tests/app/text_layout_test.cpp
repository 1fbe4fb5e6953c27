// Every text a player meets fits: walked through every screen, panel, prompt, lesson and advert
// at a phone's 480x320 and 844x390, the reference 1200x800 and a large 2400x1600, each frame
// drawn by the desktop renderer, whose own placement of the lettering is what is measured. The
// phones' frames are the game's own layout for a small view, built with the camera at their size. A
// text must lie inside the view and inside the panel or button it belongs to (the nearest picture
// above it in the scene), and no two texts may cover each other, least of all one text drawn twice.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/desktop/SdlHandles.h"
#include "app/desktop/SdlRenderer.h"
#include "app/desktop/ViewMapping.h"
#include "app/shared/SimulatedAds.h"
#include "catalogue/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/ScrollView.h"
#include "engine/SmallView.h"
#include "kitchen/Coffee.h"
#include "kitchen/CookingItem.h"
#include "level/Customer.h"
#include "level/CustomerPosition.h"
#include "level/LeaveLevel.h"
#include "level/OtherUI.h"
#include "level/TableUIManager.h"
#include "level/Table_Manager.h"
#include "progress/Preferences.h"
#include "scenes/Game.h"
#include "screens/LoadingScene.h"
#include "screens/Setting.h"
#include "screens/Tutorial.h"
#include "screens/TutorialSteps.h"
#include "screens/UpdateUIManager.h"
#include "tests/kitchen/KitchenSteps.h"
#include "upgrades/UpgradeManager.h"

namespace {

using kitchentest::kFrame;

// What one output size makes of a frame: a software renderer drawing into its own surface.
struct Screen {
    int w, h;
    bool small;  // the game lays out for a small view at this size
    app::SurfacePtr surface;
    app::RendererPtr renderer;
    std::unique_ptr<app::SdlRenderer> drawer;
    SDL_Rect view;
};

struct Ink {
    std::string text;
    SDL_FRect box;
    int layer;  // full-view covers drawn before it: a text under a panel's shade is background
};

bool inside(const SDL_FRect& in, const SDL_FRect& out, float slack = 1) {
    return in.x >= out.x - slack && in.y >= out.y - slack && in.x + in.w <= out.x + out.w + slack &&
           in.y + in.h <= out.y + out.h + slack;
}

bool overlap(const SDL_FRect& a, const SDL_FRect& b, float slack = 1) {
    return a.x + slack < b.x + b.w && b.x + slack < a.x + a.w && a.y + slack < b.y + b.h &&
           b.y + slack < a.y + a.h;
}

std::string str(const SDL_FRect& r) {
    std::ostringstream s;
    s << "[" << r.x << "," << r.y << " " << r.w << "x" << r.h << "]";
    return s.str();
}

// The picture a text belongs to: the nearest ancestor drawing one tall enough to hold the text's
// box (a figure written across a thin bar belongs to what holds the bar).
const eng::Graphic* panelOf(const eng::Text& text) {
    const float height = text.size.y * std::fabs(text.gameObject()->lossyScale().y);
    for (const eng::GameObject* p = text.gameObject()->parent(); p; p = p->parent()) {
        const eng::Graphic* g = nullptr;
        if (auto* image = p->get<eng::Image>(); image && image->enabled() && !image->sprite.empty())
            g = image;
        else if (auto* sprite = p->get<eng::SpriteRenderer>();
                 sprite && sprite->enabled() && !sprite->sprite.empty())
            g = sprite;
        if (g && g->size.y * std::fabs(p->lossyScale().y) >= height) return g;
    }
    return nullptr;
}

bool inList(const eng::GameObject* o) {
    for (const eng::GameObject* p = o; p; p = p->parent())
        if (p->get<eng::ScrollView>()) return true;
    return false;
}

SDL_FRect pixelBox(const eng::GameObject& o, const eng::Graphic& g, const SDL_Rect& view) {
    const app::ViewMapping map(view);
    const eng::Vec3 at = o.position(), s = o.lossyScale();
    const float hw = g.size.x * std::fabs(s.x) / 2, hh = g.size.y * std::fabs(s.y) / 2;
    const SDL_FPoint a = map.toPixels(at.x - hw, at.y + hh), b = map.toPixels(at.x + hw, at.y - hh);
    return SDL_FRect{a.x, a.y, b.x - a.x, b.y - a.y};
}

SDL_FRect itemBox(const eng::DrawItem& item, const SDL_Rect& view) {
    const app::ViewMapping map(view);
    const float hw = std::fabs(item.width) / 2, hh = std::fabs(item.height) / 2;
    const SDL_FPoint a = map.toPixels(item.x - hw, item.y + hh),
                     b = map.toPixels(item.x + hw, item.y - hh);
    return SDL_FRect{a.x, a.y, b.x - a.x, b.y - a.y};
}

class TextLayoutWalk : public kitchentest::KitchenPlay {
  protected:
    void SetUp() override {
        KitchenPlay::SetUp();
        Preferences::set_textSize(largeText() ? 1 : 0);
        for (auto [w, h] : {std::pair{1200, 800}, {480, 320}, {844, 390}, {2400, 1600}}) {
            const SDL_Rect view = app::ViewMapping::letterbox(w, h);
            eng::Camera camera;
            camera.setScreenSize(float(view.w), float(view.h));
            Screen s{w, h, eng::smallView(camera), nullptr, nullptr, nullptr, view};
            s.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
            s.renderer.reset(SDL_CreateSoftwareRenderer(s.surface.get()));
            ASSERT_TRUE(s.surface && s.renderer);
            s.drawer = std::make_unique<app::SdlRenderer>(COUNTER_RUSH_DATA_DIR);
            screens_.push_back(std::move(s));
        }
    }
    void TearDown() override {
        // Large text must be large: a walk where the texts kept their size proves nothing. A text
        // grows only as far as its box has room, and tight rows (a goal's lines, the result's
        // figures, the level numbers) have little.
        if (largeText() && !HasFailure()) {
            EXPECT_GT(texts_, 0);
            EXPECT_GE(grown_ * 3, texts_)
                << grown_ << " of " << texts_ << " texts drawn at least 1.2 times their size";
            std::printf("large text: %d of %d texts at least 1.2x, %d at the full 1.3x\n", grown_,
                        texts_, full_);
        }
        screens_.clear();
        KitchenPlay::TearDown();
    }
    virtual bool largeText() const = 0;

    eng::World& world() { return engine_->world(); }
    void load(const std::string& scene) {
        ASSERT_TRUE(world().loadSceneNow(scene));
        step(0.6f);
    }
    void press(const std::string& path) {
        eng::GameObject* o = world().findPath(path);
        ASSERT_NE(o, nullptr) << path;
        tap(o);
        step(Setting::kOpenSeconds);
    }

    // Draws the frame as it is now at every size and checks every text on it. A small view's
    // frame is the one the game lays out once its camera has that size (a frame still in time).
    void check(const std::string& where) {
        for (bool small : {false, true}) {
            if (small) setView(480, 320);
            checkScreens(where, small);
            if (small) setView(eng::kReferenceScreenWidth, eng::kReferenceScreenHeight);
        }
        ++checked_;
    }
    void setView(int w, int h) {
        const SDL_Rect view = app::ViewMapping::letterbox(w, h);
        engine_->camera().setScreenSize(float(view.w), float(view.h));
        engine_->frame(0);
    }

    void checkScreens(const std::string& where, bool small) {
        const eng::DrawList& list = engine_->drawList();
        std::vector<eng::Text*> texts = world().findAll<eng::Text>(false);
        for (Screen& s : screens_) {
            if (s.small != small) continue;
            s.drawer->draw(list, s.renderer.get(), s.view);
            const std::string at = where + " at " + std::to_string(s.w) + "x" + std::to_string(s.h);
            const SDL_FRect view{float(s.view.x), float(s.view.y), float(s.view.w),
                                 float(s.view.h)};
            std::vector<Ink> shown;
            int layer = 0;
            for (size_t i = 0; i < list.items.size(); ++i) {
                const eng::DrawItem& item = list.items[i];
                if (item.kind != eng::DrawKind::Text && inside(view, itemBox(item, s.view)))
                    ++layer;
                if (item.kind != eng::DrawKind::Text || item.color.a < 0.05f) continue;
                const std::optional<SDL_FRect> ink = s.drawer->textInk(item, s.view);
                if (!ink) continue;
                if (hidden(list, i, *ink, s.view)) continue;
                if (!overlap(*ink, view)) continue;  // scrolled away, or not yet in
                if (largeText() && s.w == 1200) countGrowth(s, item, *ink);
                const std::string name = "\"" + item.text + "\" " + str(*ink);
                const eng::Text* t = sourceOf(texts, item);
                // A list's content crosses the view's edge as it scrolls.
                if (!(t && inList(t->gameObject()))) {
                    EXPECT_TRUE(inside(*ink, view)) << at << ": " << name << " leaves the view";
                }
                if (t) {
                    const eng::Graphic* panel = panelOf(*t);
                    const SDL_FRect box =
                        panel ? pixelBox(*panel->gameObject(), *panel, s.view) : view;
                    // A caption beside its icon is its own; one set on a panel or a button
                    // must fit it.
                    const SDL_FPoint anchor = app::ViewMapping(s.view).toPixels(item.x, item.y);
                    if (panel && SDL_PointInFRect(&anchor, &box)) {
                        EXPECT_TRUE(inside(*ink, box))
                            << at << ": " << name << " leaves " << panel->gameObject()->name << " "
                            << str(box);
                    }
                }
                for (const Ink& other : shown) {
                    if (other.layer != layer || !overlap(*ink, other.box)) continue;
                    if (other.text == item.text)
                        ADD_FAILURE() << at << ": " << name << " is drawn twice";
                    else
                        ADD_FAILURE() << at << ": " << name << " covers \"" << other.text << "\" "
                                      << str(other.box);
                }
                shown.push_back({item.text, *ink, layer});
            }
        }
    }

    // How much larger than its normal size the text came out.
    void countGrowth(Screen& s, const eng::DrawItem& item, const SDL_FRect& ink) {
        eng::DrawItem normal = item;
        normal.grow = 1;
        const std::optional<SDL_FRect> small = s.drawer->textInk(normal, s.view);
        if (!small || small->h <= 0) return;
        const float ratio = ink.h / small->h;
        ++texts_;
        if (ratio >= 1.2f) ++grown_;
        if (ratio >= 1.27f) ++full_;
    }

    // A text under an opaque picture drawn later is not seen.
    static bool hidden(const eng::DrawList& list, size_t index, const SDL_FRect& ink,
                       const SDL_Rect& view) {
        for (size_t j = index + 1; j < list.items.size(); ++j) {
            const eng::DrawItem& over = list.items[j];
            if (over.kind == eng::DrawKind::Text || over.color.a < 0.95f || over.fill < 1) continue;
            if (inside(ink, itemBox(over, view), 0)) return true;
        }
        return false;
    }

    static const eng::Text* sourceOf(const std::vector<eng::Text*>& texts,
                                     const eng::DrawItem& item) {
        for (const eng::Text* t : texts) {
            if (t->text != item.text) continue;
            const eng::Vec3 p = t->gameObject()->position();
            if (std::fabs(p.x - item.x) < 1e-4f && std::fabs(p.y - item.y) < 1e-4f) return t;
        }
        return nullptr;
    }

    int checked_ = 0;
    int texts_ = 0, grown_ = 0, full_ = 0;  // texts seen at 1200x800 with large text
    std::vector<Screen> screens_;
};

class TextLayout : public TextLayoutWalk, public ::testing::WithParamInterface<bool> {
  protected:
    bool largeText() const override { return GetParam(); }
};

TEST_P(TextLayout, TheLoadingScreenWithEveryTip) {
    LoadingScene::SceneNumber = 0;
    load("LoadingScene");
    LoadingScene* screen = world().findFirst<LoadingScene>();
    ASSERT_NE(screen, nullptr);
    for (const std::string& tip : screen->tipsList) {
        screen->tipText.get()->text = tip;
        check("the loading screen");
    }
}

TEST_P(TextLayout, TheMenusAndTheirPanelsAndPrompts) {
    Preferences::set_t2lock(1);
    load(game::kMainScene);
    check("the main screen");
    press("ScreenPanels/SettingsButton");
    check("the settings panel");
    press("ScreenPanels/SettingsLayer/SettingsPanel/ComfortButton");
    check("the comfort panel");
    load(game::kMainScene);
    press("ScreenPanels/SettingsButton");
    press("ScreenPanels/SettingsLayer/SettingsPanel/ResetButton");
    check("the reset prompt");

    load(game::kMainScene);
    engine_->input().back();
    step(1);
    check("the quit prompt");

    load("WorldScene");
    check("the world map");
    engine_->input().back();
    step(1);
    check("the rate-us prompt");
    load("WorldScene");
    press("Canvas/SpinWheelButton");
    check("the prize wheel");
    Preferences::set_t2lock(0);
    load("WorldScene");
    press("Canvas/TableButtons/Table2Button");
    ASSERT_TRUE(world().findPath("WorldPanels/T2LockPannel")->activeInHierarchy());
    check("the Steakhouse's requirements");
    Preferences::set_t2lock(1);

    for (const char* scene : {"LevelScene", "T2LevelScene New"}) {
        load(scene);
        check(scene);
        // A player who has just reached the experience level that opens the Steakhouse.
        Preferences::set_totalXP(5);
        Preferences::set_t2lockpopUp(0);
        Preferences::set_t2lock(0);
        load(scene);
        ASSERT_TRUE(world().findFirst<UpdateUIManager>()->T2UnlockPopup->activeSelf());
        check(std::string(scene) + " with the Steakhouse's news");
        Preferences::set_t2lock(1);
        Preferences::set_ClaimPref(1);
        load(scene);
        ASSERT_TRUE(world().findFirst<UpdateUIManager>()->claimPannel->activeSelf());
        check(std::string(scene) + " with a level's reward");
        Preferences::set_ClaimPref(0);
        load(scene);
        press("Achievements/TrophyButton");
        check(std::string(scene) + " achievements");
        press("Achievements/AchievementsLayer/AchievementsPanel/MissionsTab");
        check(std::string(scene) + " missions");
        load(scene);
        press("LevelSelect/UpgradesButton");
        check(std::string(scene) + " kitchen upgrades");
        press("UpgradeScreen/UpgradesPannel/Board/IngredientTab");
        check(std::string(scene) + " ingredient upgrades");
        // What a purchase the player cannot pay for opens.
        world().findFirst<UpgradeManager>()->OpenShop();
        step(1);
        ASSERT_TRUE(world().findPath("UpgradeScreen/OfferPanel")->activeInHierarchy());
        check(std::string(scene) + " offering a video");
    }
}

// Each kitchen's HUD and panels, and every step of its lessons.
class KitchenTextLayout : public TextLayoutWalk,
                          public ::testing::WithParamInterface<std::tuple<const char*, bool>> {
  protected:
    bool largeText() const override { return std::get<1>(GetParam()); }
};

TEST_P(KitchenTextLayout, TheHudThePanelsAndEveryLesson) {
    const std::string scene = std::get<0>(GetParam());
    open(scene, 1, nullptr, false);
    step(0.5f);
    check(scene + " with its target");
    pastTargetPanel();
    step(6);
    check(scene + " at its first lesson");

    Tutorial* tutorial = Tutorial::instance.get();
    ASSERT_NE(tutorial, nullptr);
    const bool second = scene == "Table2New";
    for (const TutorialSteps::Entry& entry : TutorialSteps::all()) {
        if ((std::string(entry.id).rfind("T2_", 0) == 0) != second) continue;
        for (size_t n = 0; n < entry.steps.size(); ++n) {
            for (const auto& s : entry.steps) Preferences::setInt(s.flag, 0);
            tutorial->OffTutorial();
            for (size_t k = 0; k <= n; ++k) tutorial->PlayTutOfIds(entry.id);
            step(Tutorial::kTextFadeSeconds - 0.2f);  // faded in
            check(scene + " lesson \"" + entry.steps[n].text + "\"");
        }
    }
    tutorial->OffTutorial();

    OtherUI* other = table()->tableUIManager->otherUI.get();
    other->PauseGame();
    step(0.5f);
    check(scene + " paused");
    tap("Panels/PausePanel/ComfortButton");
    step(0.1f);
    ASSERT_TRUE(world().findPath("Panels/ComfortLayer")->activeSelf());
    check(scene + " paused, with the comfort panel");
    tap("Panels/ComfortLayer/ComfortPanel/CloseButton");
    step(0.1f);
    other->pausePannel->get<LeaveLevel>()->Ask();
    step(0.5f);
    check(scene + " asking to leave");
}

// What pops up in a busy first kitchen: "Perfect!" over a guest who tips, "Ready!" over every
// stove, the dustbin's penalty; then the level's result either way.
TEST_P(TextLayout, TheKitchensPopsAndResults) {
    // A level with guests enough that it goes on while the test seats its own.
    open("FoodTruck", 20, [] {
        kitchentest::finishTutorials();
        kitchentest::unlockUpTo(1, 40);
    });
    pastTargetPanel();
    for (const char* stove : {"BurgerPatty", "BurgerPatty", "BurgerPatty", "HotPatty", "HotPatty"})
        tap(std::string("Kitchen/") + stove);
    step(7.05f);
    for (int i = 0; i < 6; ++i) {
        check("the first kitchen with items done");
        step(0.15f);
    }
    table()->tableUIManager->GiveReward(50, 0, true);
    step(10);  // burnt
    for (CookingItem* item : world().findAll<CookingItem>())
        if (item->isBurned) tap(item->gameObject());
    step(0.4f);
    check("the first kitchen binning burnt food");

    // A guest who tips at every seat in turn: the other seats read as taken while it sits down.
    const std::vector<CustomerPosition*> seats = world().findAll<CustomerPosition>();
    ASSERT_EQ(seats.size(), 4u);
    for (CustomerPosition* free : seats) {
        for (CustomerPosition* other : seats) other->IsBusy = other != free;
        Customer* guest = seat({"T1_C1"});
        ASSERT_NE(guest, nullptr);
        EXPECT_EQ(guest->gameObject()->position().x, free->gameObject()->position().x);
        for (CustomerPosition* other : seats) other->IsBusy = other == free;
        for (int i = 0; i < 40; ++i) {
            for (Coffee* cup : world().findAll<Coffee>())
                if (cup->IsClickAble) tap(cup->gameObject());
            step(0.1f);
            check("the first kitchen serving a guest who tips");
        }
    }
    ASSERT_NE(table(), nullptr) << world().activeSceneName();
    table()->tableUIManager->WinLevel();
    step(3);
    check("a won level");
    open("FoodTruck", 2, [] { kitchentest::finishTutorials(); });
    pastTargetPanel();
    table()->tableUIManager->LoseLevel();
    step(3);
    check("a lost level");
}

// The simulated network's adverts, as every screen shows them.
TEST_P(TextLayout, TheAdverts) {
    load("AdvertsSample");
    step(5);
    eng::SimulatedAds& ads = dynamic_cast<eng::SimulatedAds&>(engine_->ads());
    ads.completeLoads();
    step(0.2f);
    press("Canvas/InterstitialButton");
    check("an interstitial");
    step(4);
    check("an interstitial that can be closed");
    ads.closeAdvert();
    step(0.5f);
    press("Canvas/OfferButton");
    check("the video offer");
    ads.completeLoads();
    press("Offer/OfferPanel/VideoOffer/WatchVideo1");
    check("a rewarded video");
    ads.closeAdvert();
    step(0.5f);
    press("Canvas/BannerButton");
    ads.completeLoads();
    step(0.5f);
    check("a banner");
}

std::string textSize(bool large) {
    return large ? "LargeText" : "NormalText";
}

INSTANTIATE_TEST_SUITE_P(Texts, TextLayout, ::testing::Bool(),
                         [](const auto& info) { return textSize(info.param); });
INSTANTIATE_TEST_SUITE_P(Kitchens, KitchenTextLayout,
                         ::testing::Combine(::testing::Values("FoodTruck", "Table2New"),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) +
                                    textSize(std::get<1>(info.param));
                         });

}  // namespace
