// The browser's progress store over a slot that stands in for local storage: values come back
// after a "reload", a frame's writes land in one write, and a damaged or foreign record is kept
// aside with a notice while the game goes on from what could be read.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/web/BrowserStore.h"

namespace {

// Imitates page reloads by opening one BrowserStore after another over the same Storage, which
// holds what the browser would keep between visits. Setters change the open store at once, commit
// passes the values to the slot as a single record, and the next open reads that record back. The
// switches in Storage make the slot refuse a write or a set-aside, and its counters let a test see
// how often each happened.
struct Storage {
    std::optional<std::string> record;
    std::vector<std::string> setAside;
    int writes = 0;
    bool full = false;
    bool asideRefused = false;
};

// The store owns its slot, but the slot only refers to the Storage, so the Storage has to outlive
// every store opened on it.
class FakeSlot : public app::StorageSlot {
  public:
    explicit FakeSlot(Storage& s) : s_(s) {}
    std::optional<std::string> read() override { return s_.record; }
    // A refused write leaves the old record and the count untouched, as a full local storage
    // would.
    bool write(const std::string& record) override {
        if (s_.full) return false;
        s_.record = record;
        ++s_.writes;
        return true;
    }
    // Copies pile up in a list, so keeping the same record aside twice would be noticed.
    bool setAside(const std::string& record) override {
        if (s_.asideRefused) return false;
        s_.setAside.push_back(record);
        return true;
    }

  private:
    Storage& s_;
};

// The store is given the address of a local string that is gone once this returns, so only a
// notice written during construction can reach the caller.
std::unique_ptr<app::BrowserStore> open(Storage& s, std::string* notice = nullptr) {
    std::string said;
    auto store = std::make_unique<app::BrowserStore>(std::make_unique<FakeSlot>(s), &said);
    if (notice) *notice = said;
    return store;
}

TEST(BrowserStore, EveryTypeComesBackAfterAReload) {
    Storage s;
    auto store = open(s);
    store->setInt("Level_Locking", 3);
    store->setFloat("volume", 0.25f);
    // JSON has no number for NaN, so the record needs another way to carry it.
    store->setFloat("odd", std::nanf(""));
    store->setString("name", "Zoë \"the cook\"");
    store->commit();
    std::string notice;
    auto again = open(s, &notice);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(again->getInt("Level_Locking"), 3);
    EXPECT_FLOAT_EQ(again->getFloat("volume"), 0.25f);
    // The fallback of 1 makes a lost key fail, since 1 is not NaN.
    EXPECT_TRUE(std::isnan(again->getFloat("odd", 1)));
    EXPECT_EQ(again->getString("name"), "Zoë \"the cook\"");
    EXPECT_EQ(again->getString("Level_Locking", "x"), "x") << "a key keeps its type";
}

TEST(BrowserStore, AFramesWritesLandInOneWriteAndOnlyAtItsEnd) {
    Storage s;
    auto store = open(s);
    store->setInt("a", 1);
    store->setInt("b", 2);
    // Set and deleted within one frame, the key must never reach the record.
    store->deleteKey("a");
    EXPECT_FALSE(s.record) << "nothing is written before the frame ends";
    EXPECT_EQ(store->getInt("b"), 2) << "reads see a write at once";
    store->commit();
    store->commit();  // a frame without writes writes nothing
    EXPECT_EQ(s.writes, 1);
    auto again = open(s);
    EXPECT_FALSE(again->hasKey("a"));
    EXPECT_EQ(again->getInt("b"), 2);
    again->deleteAll();
    again->commit();
    // Clearing has to be saved like any other change, which only a fresh open can prove.
    EXPECT_FALSE(open(s)->hasKey("b"));
}

TEST(BrowserStore, AFullStorageKeepsTheValuesSaysSoAndTriesAgain) {
    Storage s;
    auto store = open(s);
    EXPECT_EQ(store->saveTrouble(), "");
    s.full = true;
    store->setInt("coins", 40);
    store->commit();
    // The failed save must not cost the player the value in memory.
    EXPECT_EQ(store->getInt("coins"), 40);
    EXPECT_NE(store->saveTrouble().find("cannot be saved"), std::string::npos)
        << store->saveTrouble();
    store->commit();
    EXPECT_NE(store->saveTrouble(), "") << "still unsaved";
    s.full = false;
    // Nothing was set since the failure, so commit has to remember that the values are still
    // unsaved. After a successful save, the same call writes nothing.
    store->commit();
    EXPECT_EQ(store->saveTrouble(), "");
    EXPECT_EQ(open(s)->getInt("coins"), 40);
}

// A record that cannot be kept aside (the storage is full) is not written over either: saving
// waits, and says so, until it has been kept.
TEST(BrowserStore, ARecordThatCannotBeKeptAsideIsNotWrittenOver) {
    Storage s;
    // The format is a number where a name belongs, so the record counts as foreign.
    s.record = "{\"format\":2}";
    s.asideRefused = true;
    auto store = open(s);
    store->setInt("coins", 5);
    store->commit();
    EXPECT_EQ(s.record, "{\"format\":2}");
    EXPECT_NE(store->saveTrouble(), "");
    s.asideRefused = false;
    // One commit now does both steps in order: the old record is kept aside, then the new one
    // takes its place.
    store->commit();
    EXPECT_EQ(s.setAside, std::vector<std::string>{"{\"format\":2}"});
    EXPECT_EQ(open(s)->getInt("coins"), 5);
}

TEST(BrowserStore, AnUnreadableOrForeignRecordIsKeptAsideAndTheGameStartsFresh) {
    // The cases run from broken JSON, through sound JSON of the wrong shape, to another program's
    // name and an unsupported version. All must end the same way.
    for (const std::string record :
         {"{\"format\":\"counter-rush-progress\",\"version\":1,\"values\":{\"a\":", "not json",
          "[1,2]", "{\"format\":\"someone-else\",\"version\":1,\"values\":{}}",
          "{\"format\":\"counter-rush-progress\",\"version\":7,\"values\":{}}", "",
          // Fields of the wrong type, as another program might leave them.
          "{\"format\":1}", "{\"format\":null}", "{\"format\":[],\"version\":{}}",
          "{\"format\":\"counter-rush-progress\",\"version\":\"1\",\"values\":{}}",
          "{\"format\":\"counter-rush-progress\",\"version\":1.5,\"values\":{}}",
          "{\"format\":\"counter-rush-progress\",\"version\":1,\"values\":[]}", "null", "7"}) {
        Storage s;
        s.record = record;
        std::string notice;
        auto store = open(s, &notice);
        EXPECT_NE(notice, "") << record;
        ASSERT_EQ(s.setAside, std::vector<std::string>{record});
        // The first record names this key before it breaks off, and nothing half read may leak
        // into the store.
        EXPECT_FALSE(store->hasKey("a"));
        // Nothing was set, yet the foreign record must be gone by now, or the next open would give
        // its notice again.
        store->commit();
        std::string later;
        open(s, &later);
        EXPECT_EQ(later, "") << "the fresh record is ours: " << *s.record;
    }
}

TEST(BrowserStore, UnreadableValuesAreLeftOutAndTheRestKept) {
    Storage s;
    // Each bad entry fails for its own reason. The value 18446744073709551615 would turn into -1
    // if simply narrowed to an int, -2147483649 is one below the smallest int, and 1e300 is far
    // above the largest float, about 3.4e38. An entry with two types is ambiguous, so it is
    // dropped too. The least and most entries sit exactly on the int limits and must survive.
    s.record = R"({"format":"counter-rush-progress","version":1,"values":{
        "good":{"int":2}, "text":{"int":"2"}, "huge":{"int":99999999999},
        "two":{"int":1,"float":2}, "bare":5, "kind":{"bool":true},
        "unsigned":{"int":18446744073709551615}, "negative":{"int":-2147483649},
        "far":{"float":1e300}, "least":{"int":-2147483648}, "most":{"int":2147483647}}})";
    std::string notice;
    auto store = open(s, &notice);
    EXPECT_NE(notice, "");
    // The whole record is kept aside once, even though part of it could be used.
    EXPECT_EQ(s.setAside.size(), 1u);
    EXPECT_EQ(store->getInt("good"), 2);
    EXPECT_EQ(store->getInt("least"), -2147483648);
    EXPECT_EQ(store->getInt("most"), 2147483647);
    for (const char* bad : {"text", "huge", "two", "bare", "kind", "unsigned", "negative", "far"})
        EXPECT_FALSE(store->hasKey(bad)) << bad;
}

}  // namespace
