// Static fields of game classes by name, as the driver reads and sets them.
#include "engine/Statics.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

enum class Side { Left, Right };

// Static fields keep their values from one test to the next, so a test that depends on a number
// assigns it first.
struct Holder {
    static inline int SceneNumber = 0;
    static inline std::string Title = "start";
    static inline Side side = Side::Left;
    static inline eng::Ref<eng::GameObject> instance;
};

TEST(Statics, BoundVariablesReadAndSetAsJson) {
    eng::Statics::bind("Holder.SceneNumber", Holder::SceneNumber);
    eng::Statics::bind("Holder.Title", Holder::Title);
    eng::Statics::bind("Holder.side", Holder::side);

    Holder::SceneNumber = 3;
    EXPECT_EQ(*eng::Statics::get("Holder.SceneNumber"), 3);
    // set returns the error text, so an empty string means the value was taken.
    EXPECT_EQ(eng::Statics::set("Holder.SceneNumber", 5), "");
    EXPECT_EQ(Holder::SceneNumber, 5);
    EXPECT_EQ(eng::Statics::set("Holder.Title", "menu"), "");
    EXPECT_EQ(Holder::Title, "menu");
    // An enum is read and set as its number, and 1 is Right.
    EXPECT_EQ(eng::Statics::set("Holder.side", 1), "");
    EXPECT_EQ(Holder::side, Side::Right);
    EXPECT_EQ(*eng::Statics::get("Holder.side"), 1);
}

TEST(Statics, RefusalsSayWhyAndLeaveTheValue) {
    // Binding a name a second time is accepted, so each test can bind what it needs and run alone.
    eng::Statics::bind("Holder.SceneNumber", Holder::SceneNumber);
    // Given a getter only, the name can be read but not set.
    eng::Statics::add("Holder.readOnly", [] { return nlohmann::json(7); });
    Holder::SceneNumber = 2;
    const struct {
        const char* name;
        nlohmann::json value;
        const char* mentions;
    } cases[] = {
        {"Holder.SceneNumber", "two", "Holder.SceneNumber"},
        {"Holder.readOnly", 8, "read-only"},
        {"Nobody.field", 1, "unknown static Nobody.field"},
    };
    for (auto& c : cases) {
        std::string error = eng::Statics::set(c.name, c.value);
        // The message has to name the cause, so a fragment of it is checked and not the whole
        // wording.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.name << ": " << error;
    }
    EXPECT_EQ(Holder::SceneNumber, 2);
    EXPECT_FALSE(eng::Statics::get("Nobody.field").has_value());
    EXPECT_FALSE(eng::Statics::has("Nobody.field"));
}

TEST(Statics, AnInstanceReadsAsItsPathUntilItIsGone) {
    eng::Engine engine;
    eng::Statics::bind("Holder.instance", Holder::instance);
    EXPECT_TRUE(eng::Statics::get("Holder.instance")->is_null());
    eng::GameObject* parent = engine.world().create("Managers");
    Holder::instance = engine.world().create("Economy", parent);
    EXPECT_EQ(*eng::Statics::get("Holder.instance"), "Managers/Economy");
    // An instance can be read by name but not assigned, not even to null.
    EXPECT_NE(eng::Statics::set("Holder.instance", nullptr), "");
    engine.world().destroy(parent);
    // Runs a frame without advancing game time. Economy went with its parent, so the Ref now reads
    // as null and not as a stale path.
    engine.frame(0);
    EXPECT_TRUE(eng::Statics::get("Holder.instance")->is_null());
}

}  // namespace
