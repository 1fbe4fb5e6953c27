// Reading one field by name copies that field only: a component holding the whole level
// catalogue must not have it copied each time the driver asks for a number beside it.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Fields.h"

namespace {

int copiesMade = 0;

// A field that counts how often it is turned into JSON.
struct Catalogue {
    int levels = 40;
};
void to_json(nlohmann::json& j, const Catalogue& c) {
    ++copiesMade;
    j = c.levels;
}
void from_json(const nlohmann::json& j, Catalogue& c) {
    c.levels = j.get<int>();
}

class Holder : public eng::Component {
    ENG_COMPONENT(Holder, eng::Component)
  public:
    Catalogue catalogue;
    int time = 90;
    std::vector<eng::Ref<eng::GameObject>> seats;
    void fields(eng::FieldIO& io) override {
        io("catalogue", catalogue)("time", time)("seats", seats);
    }
};

TEST(LargeFields, ReadingOneFieldCopiesNoOther) {
    eng::Engine e;
    auto* h = e.world().create("H")->add<Holder>();
    copiesMade = 0;
    auto one = eng::FieldIO::reader("time");
    h->fields(one);
    EXPECT_EQ(one.json(), (nlohmann::json{{"time", 90}}));
    EXPECT_EQ(copiesMade, 0);

    auto all = eng::FieldIO::reader();
    h->fields(all);
    EXPECT_EQ(all.json().size(), 3u);
    EXPECT_EQ(copiesMade, 1);
}

}  // namespace
