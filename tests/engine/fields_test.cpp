// Fields by name: reading and setting component data as JSON.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Graphics.h"

namespace {

using nlohmann::json;

// Reads and writes component data as JSON through the one fields() function that a component
// provides. Sample has a field of each supported kind, and SampleSub adds one of its own to test
// inheritance. readAll() passes a reader over the fields and collects their values; write() passes
// a writer that looks for one name and reports whether it was found and what went wrong. The tests
// write a value and then read the component again, so both directions are checked together.
class Sample : public eng::Component {
    ENG_COMPONENT(Sample, eng::Component)
  public:
    int coinsGot = 3;
    float speed = 1.5f;
    bool isOpen = true;
    std::string itemName = "BPatty";
    std::vector<int> customerIds{1, 2};
    std::vector<std::string> names{"a"};
    eng::Vec3 defaultPos{1, 2, 3};
    eng::Color tint;
    eng::FillMethod fill = eng::FillMethod::Radial;
    eng::Ref<eng::GameObject> target;
    eng::Ref<eng::Image> bar;
    std::vector<eng::Ref<eng::GameObject>> seats;
    void fields(eng::FieldIO& io) override {
        io("coinsGot", coinsGot)("speed", speed)("isOpen", isOpen)("itemName", itemName)(
            "customerIds", customerIds)("names", names)("defaultPos", defaultPos)("tint", tint)(
            "fill", fill)("target", target)("bar", bar)("seats", seats);
    }
};

class SampleSub : public Sample {
    ENG_COMPONENT(SampleSub, Sample)
  public:
    int extra = 0;
    void fields(eng::FieldIO& io) override {
        // Without this call the inherited fields could be neither read nor set on a SampleSub.
        Sample::fields(io);
        io("extra", extra);
    }
};

json readAll(eng::Component* c) {
    auto io = eng::FieldIO::reader();
    c->fields(io);
    return io.json();
}

// Two separate answers: found says that the name matched, and error is empty if the value was
// accepted. A bad value for a known field gives found with an error.
struct WriteResult {
    bool found;
    std::string error;
};
WriteResult write(eng::Component* c, const std::string& name, json value) {
    auto io = eng::FieldIO::writer(name, std::move(value));
    c->fields(io);
    return {io.found(), io.error()};
}

// Members are initialised from top to bottom, so the engine has to come first and parents before
// their children. The last pointer is a Sample, but the object is a SampleSub, so "extra" is
// reached through the virtual fields().
struct World {
    eng::Engine e;
    eng::GameObject* counter = eng::world().create("Counter");
    eng::GameObject* seatA = eng::world().create("Seat", counter);
    eng::GameObject* seatB = eng::world().create("Seat", counter);
    eng::GameObject* barObj = eng::world().create("Bar", counter);
    eng::Image* barImage = barObj->add<eng::Image>();
    Sample* s = eng::world().create("Holder")->add<SampleSub>();
};

TEST(Fields, EveryFieldReadsAsJsonWithRefsAsPaths) {
    World w;
    w.s->target = w.seatB;
    w.s->bar = w.barImage;
    w.s->seats = {w.seatA, w.seatB, nullptr};
    json j = readAll(w.s);
    // Two children are called Seat, and the name leads to the first. The second is therefore
    // written by its index from 0, as "Counter/#1". Enum values read as numbers, so Radial gives
    // 3.
    EXPECT_EQ(j, json::parse(R"({
        "coinsGot": 3, "speed": 1.5, "isOpen": true, "itemName": "BPatty",
        "customerIds": [1, 2], "names": ["a"], "defaultPos": [1, 2, 3], "tint": [1, 1, 1, 1],
        "fill": 3, "target": "Counter/#1", "bar": "Counter/Bar",
        "seats": ["Counter/Seat", "Counter/#1", null], "extra": 0})"));
}

TEST(Fields, FieldsAreSetByNameFromJson) {
    struct Case {
        const char* field;
        json value;
        json readBack;
    };
    // readBack differs from value where parts may be left out: a position [4, 5] gets z = 0, and a
    // colour of three numbers gets alpha 1.
    const Case cases[] = {
        {"coinsGot", 42, 42},
        {"speed", 0.25, 0.25},
        {"isOpen", false, false},
        {"itemName", "T1_A2", "T1_A2"},
        {"customerIds", {5, 6, 7}, {5, 6, 7}},
        {"names", json::array(), json::array()},
        {"defaultPos", {4, 5}, {4, 5, 0}},
        {"tint", {0.5, 0.25, 0}, {0.5, 0.25, 0, 1}},
        {"fill", 1, 1},
        {"target", "Counter/#1", "Counter/#1"},
        {"target", nullptr, nullptr},
        {"bar", "Counter/Bar", "Counter/Bar"},
        {"seats", {"Counter/#1", nullptr, "Counter"}, {"Counter/#1", nullptr, "Counter"}},
        {"extra", -1, -1},  // a subclass's own field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        World w;
        // Set beforehand so that the null case has something to clear.
        w.s->target = w.seatA;
        WriteResult r = write(w.s, c.field, c.value);
        EXPECT_TRUE(r.found);
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(readAll(w.s)[c.field], c.readBack);
    }
}

TEST(Fields, ABadValueGivesAnErrorAndLeavesTheFieldAsItWas) {
    struct Case {
        const char* field;
        json value;
    };
    // Includes lists with a good entry before a bad one, such as "Counter/Seat" then "Nowhere":
    // the whole list must be refused, not half of it applied.
    const Case cases[] = {
        {"coinsGot", "many"},
        {"coinsGot", {1, 2}},
        {"isOpen", "yes"},
        {"itemName", 5},
        {"customerIds", {"a", "b"}},
        {"customerIds", 3},
        {"defaultPos", "here"},
        {"defaultPos", {1}},
        {"defaultPos", json::object()},
        {"tint", {1, "red", 0}},
        {"fill", "Radial"},
        {"target", 7},
        {"target", "No/Such/Path"},
        {"bar", "Counter/Seat"},  // an object without an Image
        {"seats", "Counter/Seat"},
        {"seats", {"Counter/Seat", "Nowhere"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " = " << c.value.dump());
        World w;
        // The refs are filled first, so that a failed write which cleared them would show up in
        // the comparison with before.
        w.s->target = w.seatA;
        w.s->bar = w.barImage;
        w.s->seats = {w.seatB};
        json before = readAll(w.s);
        WriteResult r = write(w.s, c.field, c.value);
        EXPECT_TRUE(r.found);
        // The message has to name the field, so that whoever sent the value can tell which one was
        // refused.
        EXPECT_NE(r.error.find(c.field), std::string::npos) << r.error;
        EXPECT_EQ(readAll(w.s), before);
    }
}

TEST(Fields, AnUnknownNameIsNotFound) {
    World w;
    json before = readAll(w.s);
    WriteResult r = write(w.s, "coinsgot", 1);  // names are exact, case included
    EXPECT_FALSE(r.found);
    EXPECT_EQ(readAll(w.s), before);
}

TEST(Fields, EngineComponentsListTheirFieldsToo) {
    World w;
    auto* sprite = w.counter->add<eng::SpriteRenderer>();
    EXPECT_TRUE(write(sprite, "sprite", "Bun").error.empty());
    EXPECT_TRUE(write(sprite, "sortingOrder", 4).error.empty());
    json j = readAll(sprite);
    EXPECT_EQ(j["sprite"], "Bun");
    EXPECT_EQ(j["sortingOrder"], 4);
    EXPECT_EQ(j["sortingLayer"], "Default");
    EXPECT_TRUE(j.contains("color"));
    EXPECT_TRUE(j.contains("size"));
}

}  // namespace
