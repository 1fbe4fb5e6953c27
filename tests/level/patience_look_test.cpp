// What a guest's patience looks like, beyond its colour: a face over the bar that changes with
// each third of patience left, the colour-blind palette of the bar's fill, and a word over a
// guest who leaves angry, for a player who plays muted.
#include <gtest/gtest.h>

#include <string>

#include "LevelTestKit.h"
#include "engine/Graphics.h"
#include "level/PatienceFace.h"
#include "progress/Preferences.h"

namespace leveltest {
namespace {

// Plays a level of two coffee guests in the kitchen scene and checks which pictures and words show
// as patience runs out. One helper builds the level, another steps until a guest waits, and the
// tests count patience from that moment. The remaining helpers look up the face, the bar and the
// pops by child order or object name, so a rearranged scene breaks them first. Checks sit 0.1 s
// either side of a threshold, since time moves in whole frames.
constexpr double kSlack = 0.1;
constexpr double kOneOrderPatience = 10;  // one order: a third of the level's 30 s

// The palette is captured by value because the callback runs after this function has returned.
// Zero is stored too, so a run states its palette instead of relying on a default.
LevelOptions oneCoffeeGuest(int palette = 0) {
    LevelOptions o;
    o.levelFile = oneLevel(300, 30, 0, R"([["T1_C1"], ["T1_C1"]])");
    o.beforeLoad = [palette](eng::Engine&) { Preferences::set_colourBlindPalette(palette); };
    return o;
}

// Hands the outcome back instead of asserting, so that the calling test can stop itself when no
// guest arrives.
bool arrived(LevelRun& run, Customer& c) {
    return run.stepUntil([&] { return c.isWaiting; });
}

eng::GameObject* faceOf(Customer& c) {
    return c.gameObject()->child(1)->child(0)->child(1);
}

std::string faceShown(Customer& c) {
    return faceOf(c)->get<eng::SpriteRenderer>()->sprite;
}

// Takes the first sprite renderer under the bar as its fill; one placed ahead of it would be read
// instead.
std::string barPicture(Customer& c) {
    return c.timerBar->getInChildren<eng::SpriteRenderer>(true).front()->sprite;
}

int popsSaying(LevelRun& run, const std::string& word) {
    int n = 0;
    for (eng::Text* t : run.world().findAll<eng::Text>(false))
        n += t->gameObject()->name == "Pop" && t->text == word;
    return n;
}

TEST(PatienceLook, TheFaceChangesWithEachThirdOfPatienceLeft) {
    LevelRun run(oneCoffeeGuest());
    Customer& c = run.customer(0);
    ASSERT_TRUE(arrived(run, c));
    ASSERT_FLOAT_EQ(c.newStayTime, kOneOrderPatience);
    EXPECT_TRUE(faceOf(c)->activeInHierarchy());
    const struct {
        double at;  // seconds of patience gone
        const char* face;
    } moments[] = {
        {0.2, "patience_face_happy"},
        {kOneOrderPatience / 3 - kSlack, "patience_face_happy"},
        {kOneOrderPatience / 3 + kSlack, "patience_face_neutral"},
        {kOneOrderPatience * 2 / 3 - kSlack, "patience_face_neutral"},
        {kOneOrderPatience * 2 / 3 + kSlack, "patience_face_upset"},
        {kOneOrderPatience - kSlack, "patience_face_upset"},
    };
    double gone = 0;
    for (const auto& m : moments) {
        // The moments count from arrival, so each step covers just the difference: 0.2 s, then
        // about 3.03 s to reach 3.23 s. The list must stay in rising order.
        run.step(m.at - gone);
        gone = m.at;
        EXPECT_EQ(faceShown(c), m.face) << "after " << m.at << " s, bar at " << c.barHeight();
    }
    run.step(2 * kSlack);
    EXPECT_FALSE(c.isWaiting);
    EXPECT_FALSE(faceOf(c)->activeInHierarchy()) << "the face leaves with the bar";
}

TEST(PatienceLook, TheColourBlindPaletteDrawsTheBarBlueThenAmber) {
    const struct {
        int palette;
        const char* calm;
        const char* angry;
    } cases[] = {
        {0, "patience_fill", "patience_fill_angry"},
        {1, "patience_fill_cb", "patience_fill_angry_cb"},
    };
    for (const auto& k : cases) {
        LevelRun run(oneCoffeeGuest(k.palette));
        Customer& c = run.customer(0);
        ASSERT_TRUE(arrived(run, c));
        EXPECT_EQ(barPicture(c), k.calm) << "palette " << k.palette;
        // kAngryAt is the share of patience left, so one minus it is the share that has to pass.
        run.step(kOneOrderPatience * (1 - Customer::kAngryAt) + kSlack);
        ASSERT_TRUE(c.isAngry);
        EXPECT_EQ(barPicture(c), k.angry) << "palette " << k.palette;
    }
}

TEST(PatienceLook, AGuestWhoRunsOutOfPatienceLeavesSayingSo) {
    LevelRun run(oneCoffeeGuest());
    Customer& first = run.customer(0);
    ASSERT_TRUE(arrived(run, first));
    run.step(kOneOrderPatience - kSlack);
    EXPECT_EQ(popsSaying(run, "Left angry"), 0);
    run.step(2 * kSlack);
    ASSERT_FALSE(first.isWaiting);
    EXPECT_EQ(popsSaying(run, "Left angry"), 1);

    // A guest served in time goes without it.
    Customer* second = nullptr;
    // The seat can be empty for a while after the first guest goes, hence the null check before
    // isWaiting is read.
    ASSERT_TRUE(run.stepUntil([&] { return (second = run.seated(0)) && second->isWaiting; }));
    run.serve("T1_C1");
    ASSERT_TRUE(run.stepUntil([&] { return !second->isWaiting; }));
    // Gives a wrongly made pop time to appear. The zero below also needs the first guest's pop to
    // have gone by now.
    run.step(0.3);
    EXPECT_EQ(popsSaying(run, "Left angry"), 0);
}

}  // namespace
}  // namespace leveltest
