// The tutorial's card never covers what it speaks of: not the item its hand asks the player to
// tap, nor where that item goes, nor what the next step points at; every step of both
// kitchens, guided, hinted or noticed, with every station open where the steps point.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/Collider.h"
#include "engine/Graphics.h"
#include "progress/Preferences.h"
#include "screens/Tutorial.h"
#include "screens/TutorialSteps.h"
#include "tests/kitchen/KitchenSteps.h"

namespace kitchentest {
namespace {

// Brings up each tutorial step of a kitchen and checks that the text card's box stays clear of the
// items in view, of the pointing hand and of the guests. boxOf() turns a graphic's size and world
// scale into a box, and belongsTo() picks the entries of the kitchen under test. A step is reached
// by clearing its entry's flags and playing the entry from its beginning, so no step depends on
// what an earlier round left behind.
eng::Box boxOf(const eng::GameObject& o, const eng::Graphic& g) {
    const eng::Vec3 p = o.position(), s = o.lossyScale();
    // The absolute value keeps a mirrored object's box the right way round: width 2 at scale -1.5
    // gives a half width of 1.5, where a negative one would swap minX and maxX.
    const float hw = g.size.x * std::fabs(s.x) / 2, hh = g.size.y * std::fabs(s.y) / 2;
    return {p.x - hw, p.y - hh, p.x + hw, p.y + hh};
}

std::string describe(const eng::Box& b) {
    std::ostringstream s;
    s << "[" << b.minX << ", " << b.minY << " .. " << b.maxX << ", " << b.maxY << "]";
    return s.str();
}

// The second kitchen's ids begin with T2_ and any other id counts as the first's. rfind from
// position 0 matches only at the start.
bool belongsTo(const std::string& scene, const std::string& id) {
    return scene == "Table2New" ? id.rfind("T2_", 0) == 0 : id.rfind("T2_", 0) != 0;
}

class TutorialCard : public KitchenPlay, public ::testing::WithParamInterface<const char*> {};

TEST_P(TutorialCard, NeverCoversWhatItsStepAndTheNextSpeakOf) {
    const std::string scene = GetParam();
    open(scene, 2, [] {
        unlockUpTo(1, 40);
        unlockUpTo(2, 40);
    });
    pastTargetPanel();
    Tutorial* tutorial = Tutorial::instance.get();
    ASSERT_NE(tutorial, nullptr);
    int checked = 0;
    for (const TutorialSteps::Entry& entry : TutorialSteps::all()) {
        if (!belongsTo(scene, entry.id)) continue;
        for (size_t n = 0; n < entry.steps.size(); ++n) {
            const TutorialSteps::Step& step = entry.steps[n];
            SCOPED_TRACE(std::string(entry.id) + " \"" + step.text + "\"");
            for (const auto& s : entry.steps) Preferences::setInt(s.flag, 0);
            tutorial->OffTutorial();
            // Plays once per step up to n: for n = 2 that is three calls.
            for (size_t k = 0; k <= n; ++k) tutorial->PlayTutOfIds(entry.id);
            // The local variable named step hides the fixture's method, hence this->.
            this->step(0.1f);

            auto cards = tutorial->textTutObj->getInChildren<eng::Image>(false);
            ASSERT_FALSE(cards.empty()) << "the card shows";
            const eng::Box card = boxOf(*cards.front()->gameObject(), *cards.front());
            for (int index : TutorialSteps::itemsInView(entry, n)) {
                eng::GameObject* named =
                    tutorial->tutorialItems.at(static_cast<size_t>(index)).get();
                ASSERT_NE(named, nullptr) << index;
                auto* picture = named->get<eng::SpriteRenderer>();
                ASSERT_NE(picture, nullptr) << named->name;
                const eng::Box item = boxOf(*named, *picture);
                EXPECT_FALSE(card.overlaps(item)) << "card " << describe(card) << " over "
                                                  << named->name << " " << describe(item);
            }
            // A step may show no hand; then only the items and the edges are checked.
            if (tutorial->pointer->gameObject()->activeInHierarchy()) {
                auto hands = tutorial->pointer->gameObject()->getInChildren<eng::Image>(false);
                ASSERT_FALSE(hands.empty());
                const eng::Box hand = boxOf(*hands.front()->gameObject(), *hands.front());
                EXPECT_FALSE(card.overlaps(hand))
                    << "card " << describe(card) << " over the hand " << describe(hand);
            }
            EXPECT_GE(card.minX, -7.5f);
            EXPECT_LE(card.maxX, 7.5f);
            EXPECT_GE(card.minY, -5.0f);
            // The small allowance is for float rounding when the card sits right at the ceiling.
            EXPECT_LE(card.maxY, tutorial->cardCeiling + 1e-4f) << "the card keeps off the guests";
            EXPECT_LT(tutorial->cardCeiling, 2.0f) << "under the counter's top";
            ++checked;
        }
    }
    // Without this the test would pass with nothing checked if no id matched the scene.
    EXPECT_GE(checked, scene == "FoodTruck" ? 16 : 12);
}

INSTANTIATE_TEST_SUITE_P(Kitchens, TutorialCard, ::testing::Values("FoodTruck", "Table2New"));

}  // namespace
}  // namespace kitchentest
