// Save codes and save files as a player meets them: campaigns of every size come back exactly,
// every slip of the pen is caught and said, look-alike characters read as meant, and nothing
// broken, foreign, tampered or newer is ever handed out as a save.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/MemoryStore.h"
#include "progress/Preferences.h"
#include "progress/SaveFormat.h"
#include "progress/SaveTransfer.h"
#include "screens/LevelUnlocks.h"
#include "tests/progress/CampaignStores.h"

namespace {

using save::Save;

// A character's place here is its value, 0 to 31, so each one carries five bits. I, L, O and U are
// absent.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// A store as a campaign leaves it: levels won with mostly three stars, the unlocks the level
// selects make, the lessons of the opened stations seen, a few upgrades, goal counts and claims.
Save campaign(int won1, int won2, bool wheelWaiting) {
    Save s;
    auto& v = s.values;
    // Both divisions drop the remainder: 25 and 3 wins give 8 + 1 = 9. The summary test counts on
    // this.
    const int xp = won1 / 3 + won2 / 2;
    v["totalCoins"] = 90 * won1 + 140 * won2 + 37;
    v["totalGems"] = won1 / 4 + won2 / 3;
    v["totalXP"] = xp;
    v["subXP"] = 23;
    // Matches the growth of the XP bar in Preferences, 50 at level 0 and 90 more per level, so
    // level 9 needs 860.
    v["subXP2"] = 50 + 90 * xp;
    v["Level_Locking"] = won1 + 1;
    v["Ads_Play"] = 1;
    v["Ads_Play1"] = 2;
    v["privacy_policy_scene"] = 1;
    v["firstSpinWheelRuns"] = 1;
    for (int level = 1; level <= won1; ++level)
        v[Preferences::ratingKey(1, level)] = level % 5 == 0 ? 2 : 3;
    // The level after the last win is open too, hence the + 1: with two wins, the rows that open
    // at level 3 or earlier are unlocked.
    for (const auto& row : LevelUnlocks::rows(1))
        if (won1 + 1 >= row.opensAt)
            for (const char* key : row.lockKeys) v[key] = 1;
    for (const char* key :
         {"bBreadtut", "bPattytutTap", "bPattytutDrag", "orderServeTut", "coffeeTut"})
        v[key] = 2;
    if (won1 >= 4) v["binTut"] = v["cakeTut"] = 1;
    // From ten wins on, the save also holds a string among its ints, so the larger campaigns carry
    // both value types through the code and the file.
    if (won1 >= 10) {
        v["bPlateupdate"] = 2;
        v["burgerStoveupdate"] = 1;
        v["bpattyprice"] = 7;
        v["Tips Collector"] = 40 * won1;
        v["Customers Satisfaction"] = 40 * won1;
        v["Good Day!"] = 1;
        v["Claimed_Customers Satisfaction"] = std::string("True");
    }
    // Without a win in the second kitchen its keys are left out altogether, not stored as zero.
    if (won2 > 0) {
        v["t2lock"] = v["t2lockpopUp"] = 1;
        v["t2Level_Locking"] = won2 + 1;
        for (int level = 1; level <= won2; ++level) v[Preferences::ratingKey(2, level)] = 3;
        for (const auto& row : LevelUnlocks::rows(2))
            if (won2 + 1 >= row.opensAt)
                for (const char* key : row.lockKeys) v[key] = 1;
        v["t2SteakPlateupdate"] = 2;
        v["T2Juicetut"] = 2;
    }
    if (wheelWaiting) s.wheelReadyAt = 1'800'000'000'000;
    // The result is in normalized form, and this is what the round trips compare the read save
    // with.
    return save::normalized(s);
}

struct Campaign {
    const char* name;
    int won1, won2;
    bool wheel;
};
// The first row has neither second-kitchen keys nor a waiting wheel. The other two have both.
const Campaign kCampaigns[] = {
    {"new: two levels won", 2, 0, false},
    {"middle: 25 levels, the Steakhouse open", 25, 3, true},
    {"finished: both restaurants through", 60, 40, true},
};

// Takes out the dashes, so that lengths and character positions count only characters that carry
// data.
std::string stripped(const std::string& code) {
    std::string out;
    for (char c : code)
        if (c != '-') out += c;
    return out;
}

TEST(SaveCode, CampaignsOfEverySizeComeBackExactlyAsCodeAndAsFile) {
    for (const Campaign& c : kCampaigns) {
        SCOPED_TRACE(c.name);
        const Save s = campaign(c.won1, c.won2, c.wheel);
        const std::string code = save::toCode(s);
        // Printed for information. The only limit on length is the check after the loop.
        std::printf("[ length   ] %s: %zu characters, %zu with dashes\n", c.name,
                    stripped(code).size(), code.size());
        const save::ReadResult fromCode = save::readCode(code);
        ASSERT_TRUE(fromCode.save) << fromCode.error;
        EXPECT_EQ(*fromCode.save, s);
        const save::ReadResult fromFile = save::readFile(save::toFile(s));
        ASSERT_TRUE(fromFile.save) << fromFile.error;
        EXPECT_EQ(*fromFile.save, s);
        // With groups of four, dashes fall at 4, 9, 14 and so on. The loop stops at the code's
        // end, so the last group may be shorter.
        for (std::size_t i = 4; i < code.size(); i += 5)
            EXPECT_EQ(code[i], '-') << "groups of four";
    }
    EXPECT_LT(stripped(save::toCode(campaign(2, 0, false))).size(), 60u)
        << "a new player's code is short enough to type";
}

// A store as the bot's campaign left it, exported on a device whose clock reads `local`.
Save exported(const char* stored, int64_t local) {
    eng::MemoryStore store;
    const nlohmann::json values = nlohmann::json::parse(stored);
    for (const auto& [key, value] : values.items()) {
        // The integer test has to come first, because is_number is true for integers as well and
        // would store them as floats.
        if (value.is_number_integer())
            store.setInt(key, value.get<int>());
        else if (value.is_number())
            store.setFloat(key, value.get<float>());
        else
            store.setString(key, value.get<std::string>());
    }
    return save::fromStore(store, {1'800'000'000'000, local});
}

TEST(SaveCode, ABotCampaignsStoresComeBackExactlyAtEveryStage) {
    const struct {
        const char* name;
        const char* store;
    } stages[] = {{"after three levels", campaignstores::kEarly},
                  {"the Food Truck's forty levels won", campaignstores::kMiddle},
                  {"both restaurants through", campaignstores::kFinished}};
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.name);
        // The wheel's reading of the early store is this clock's: its wait still runs.
        const Save s = exported(stage.store, 63'903'204'000'000 + 60'000);
        const std::string code = save::toCode(s);
        std::printf("[ length   ] bot campaign, %s: %zu keys, %zu characters\n", stage.name,
                    s.values.size(), stripped(code).size());
        const save::ReadResult fromCode = save::readCode(code);
        ASSERT_TRUE(fromCode.save) << fromCode.error;
        EXPECT_EQ(*fromCode.save, s);
        const save::ReadResult fromFile = save::readFile(save::toFile(s));
        ASSERT_TRUE(fromFile.save) << fromFile.error;
        EXPECT_EQ(*fromFile.save, s);
    }
    // The round trips above would also pass if both sides lacked a waiting wheel, so its presence
    // is checked separately.
    EXPECT_TRUE(exported(campaignstores::kEarly, 63'903'204'000'000 + 60'000).wheelReadyAt)
        << "the early store's wheel was waiting";
}

// Tries the 31 other characters at each position, check characters included. The check is a
// remainder modulo the prime 1021: one wrong character shifts the number by a difference below 32
// times a power of 32, which 1021 cannot divide, so the remainder changes.
TEST(SaveCode, EverySingleMistypedCharacterIsCaughtAndSaid) {
    const std::string code = stripped(save::toCode(campaign(25, 3, true)));
    for (std::size_t at = 0; at < code.size(); ++at) {
        for (char other : kAlphabet) {
            if (other == code[at]) continue;
            std::string typo = code;
            typo[at] = other;
            const save::ReadResult r = save::readCode(typo);
            ASSERT_FALSE(r.save) << "position " << at << " as " << other;
            // Being refused is not enough: the message must tell the player that the code was
            // mistyped.
            EXPECT_NE(r.error.find("mistyped"), std::string::npos) << r.error;
        }
    }
}

// Swapping neighbours a and b shifts the number by 31 times (a - b) times a power of 32. The prime
// 1021 divides none of these factors unless a equals b, so the check catches the swap.
TEST(SaveCode, EverySwapOfNeighboursIsCaught) {
    const std::string code = stripped(save::toCode(campaign(60, 40, true)));
    for (std::size_t at = 0; at + 1 < code.size(); ++at) {
        // Swapping two equal characters gives the same, valid code.
        if (code[at] == code[at + 1]) continue;
        std::string swapped = code;
        std::swap(swapped[at], swapped[at + 1]);
        EXPECT_FALSE(save::readCode(swapped).save) << "positions " << at << " and " << at + 1;
    }
}

TEST(SaveCode, LookAlikesCaseBlanksAndGroupingReadAsMeant) {
    const Save s = campaign(25, 3, true);
    const std::string code = save::toCode(s);
    std::string loose;
    for (char c : stripped(code)) {
        if (c == '0')
            loose += 'O';
        else if (c == '1')
            loose += (loose.size() % 2 ? 'l' : 'I');
        else
            loose += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The size includes blanks already added, so the first comes after seven characters and
        // later ones after six. These groups never line up with the code's own fours.
        if (loose.size() % 7 == 0) loose += ' ';
    }
    // Makes sure the rewriting changed something, since otherwise the test would prove nothing.
    ASSERT_NE(loose, stripped(code));
    const save::ReadResult r = save::readCode("  " + loose + "\n");
    ASSERT_TRUE(r.save) << r.error;
    EXPECT_EQ(*r.save, s);
}

// A code of another format version, made as this game would make it.
std::string codeOfVersion(int version) {
    // Elias gamma of the version, then zero padding to whole characters.
    std::vector<int> bits;
    // Counts the binary digits of the version. Version 2 is 10 in binary, so width is 2.
    int width = 0;
    while ((version >> width) > 0) ++width;
    // One zero fewer than the width goes in front and tells a reader how many digits follow.
    // Version 2 becomes 0 1 0, which is then padded to ten bits.
    for (int i = 1; i < width; ++i) bits.push_back(0);
    for (int i = width - 1; i >= 0; --i) bits.push_back((version >> i) & 1);
    while (bits.size() % 5 != 0 || bits.size() < 10) bits.push_back(0);
    std::vector<int> digits;
    // Five bits make one character, highest bit first. For version 2, 01000 00000 gives the digits
    // 8 and 0.
    for (std::size_t i = 0; i < bits.size(); i += 5)
        digits.push_back(bits[i] << 4 | bits[i + 1] << 3 | bits[i + 2] << 2 | bits[i + 3] << 1 |
                         bits[i + 4]);
    int rest = 0;
    // Taking the remainder at every step keeps the number small, whatever the length, and gives
    // the same result as dividing once at the end.
    for (int d : digits) rest = (rest * 32 + d) % 1021;
    // Picks the check so that the whole number plus 389 divides by 1021. For version 2, rest is
    // 256 and 256 * 1024 + 389 leaves 136, so the check is 885. That splits into 27 and 21, and
    // the code reads 80VN. The outer remainder turns a check of 1021 into 0.
    const int check = (1021 - (rest * 1024 + 389) % 1021) % 1021;
    digits.push_back(check / 32);
    digits.push_back(check % 32);
    std::string out;
    for (int d : digits) out += kAlphabet[d];
    return out;
}

TEST(SaveCode, BrokenForeignTamperedAndNewerInputIsRefusedWithItsReason) {
    const std::string code = save::toCode(campaign(25, 3, true));
    const std::string file = save::toFile(campaign(25, 3, true));
    // The length of 16 is given because the bytes contain zeros, and a plain C string would end at
    // the first one.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    struct Case {
        const char* what;
        std::string input;
        const char* said;
    };
    // Each row pairs an input with words its refusal must contain. The group left out is the
    // third: characters 10 to 13 and the dash at 14. The int too big for the store is 2 to the
    // power 32, which would turn into 0 if it were cut down to 32 bits.
    const Case cases[] = {
        {"nothing", "", "paste a save code"},
        {"a code cut short", code.substr(0, code.size() - 5), "mistyped"},
        {"one group left out", code.substr(0, 10) + code.substr(15), "mistyped"},
        {"a letter no code has", code.substr(0, 3) + "U" + code.substr(4), "no \"U\""},
        {"random text", "hello, is this where the code goes?", "has no"},
        {"a picture pasted as text", png, "not a Counter Rush save"},
        {"far too long", std::string(5000, 'A'), "too long"},
        {"a code of a newer format", codeOfVersion(2), "newer version"},
        {"a file of a newer format", "{\"game\":\"Counter Rush\",\"format\":7,\"keys\":{}}",
         "newer version"},
        {"another game's file", "{\"game\":\"Pizza Panic\",\"format\":1,\"keys\":{}}",
         "not a Counter Rush save"},
        {"a file cut short", file.substr(0, file.size() / 2), "cut short"},
        {"nested too deep", std::string(200, '[') + std::string(200, ']'),
         "not a Counter Rush save"},
        {"deep inside an object",
         "{\"game\":\"Counter Rush\",\"format\":1,\"keys\":" + std::string(100, '[') +
             std::string(100, ']') + "}",
         "nests deeper"},
        {"coins of the wrong type",
         "{\"game\":\"Counter Rush\",\"format\":1,\"keys\":{\"totalCoins\":{\"string\":\"lots\"}}}",
         "\"totalCoins\" is a string, not an int"},
        {"coins below zero",
         "{\"game\":\"Counter Rush\",\"format\":1,\"keys\":{\"totalCoins\":{\"int\":-5}}}",
         "\"totalCoins\" is -5, outside 0 to"},
        {"four stars",
         "{\"game\":\"Counter Rush\",\"format\":1,\"keys\":{\"t2Level_Rating3\":{\"int\":4}}}",
         "\"t2Level_Rating3\" is 4, outside 0 to 3"},
        {"a lock half open",
         "{\"game\":\"Counter Rush\",\"format\":1,\"keys\":{\"cakeLock\":{\"int\":2}}}",
         "\"cakeLock\" is 2"},
        {"an int too big for the store",
         "{\"game\":\"Counter Rush\",\"format\":1,\"keys\":{\"totalGems\":{\"int\":4294967296}}}",
         "\"totalGems\" is not a whole int"},
        {"this device's wheel reading",
         "{\"game\":\"Counter Rush\",\"format\":1,\"keys\":{\"SpinWheelTimeToStore\":{\"int\":5}}}",
         "\"SpinWheelTimeToStore\" belongs to this device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Codes and files go through the same entry point, so it must also tell the two apart,
        // even when the input is damaged.
        const save::ReadResult r = save::readCodeOrFile(c.input);
        EXPECT_FALSE(r.save);
        EXPECT_NE(r.error.find(c.said), std::string::npos) << r.error;
    }
}

// Adds an int, a float and a string under keys this game doesn't list. "Level_Rating007" starts
// like a rating key, but ratings are written without leading zeros, so its string must pass
// through untouched as well.
TEST(SaveCode, KeysOfALaterVersionAreKeptAsTheyAre) {
    Save s = campaign(5, 0, false);
    s.values["comfortLargeText"] = 1;
    s.values["a later goal"] = 3.5f;
    s.values["Claimed_A later goal"] = std::string("True");
    s.values["Level_Rating007"] = std::string("odd");
    for (const std::string& text : {save::toCode(s), save::toFile(s)}) {
        const save::ReadResult r = save::readCodeOrFile(text);
        ASSERT_TRUE(r.save) << r.error;
        EXPECT_EQ(*r.save, s);
    }
}

// Writing a code or file doesn't check the types of known keys, but reading does. Two keys are
// wrong here, and the message must name cakeLock and its string.
TEST(SaveCode, AStoreKeyOfTheWrongTypeTravelsAndIsNamedWhenRead) {
    Save s = campaign(5, 0, false);
    s.values["cakeLock"] = std::string("yes");
    s.values["totalGems"] = 2.5f;
    for (const std::string& text : {save::toCode(s), save::toFile(s)}) {
        const save::ReadResult r = save::readCodeOrFile(text);
        EXPECT_FALSE(r.save);
        EXPECT_NE(r.error.find("is a string, not an int"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find("\"cakeLock\""), std::string::npos) << r.error;
    }
}

// The level shown is the one after the last win, so 25 and 3 wins give 26 and 4. Five of the 25
// levels have two stars, which makes 70. Coins come to 2250 + 420 + 37 = 2707.
TEST(SaveCode, TheSummaryShowsLevelsStarsAndMoney) {
    const save::Summary s = save::summarize(campaign(25, 3, true));
    EXPECT_EQ(s.levels[0], 26);
    EXPECT_EQ(s.levels[1], 4);
    EXPECT_EQ(s.stars[0], 25 * 3 - 5);
    EXPECT_EQ(s.stars[1], 9);
    EXPECT_EQ(s.coins, 90 * 25 + 140 * 3 + 37);
    EXPECT_EQ(s.xpLevel, 9);
    // Two wins give 6 stars and 180 + 37 = 217 coins. Gems and XP both round down to 0.
    EXPECT_EQ(
        save::describe(save::summarize(campaign(2, 0, false))),
        "Food Truck: level 3, 6 stars\nSteakhouse: not open yet\n217 coins, 0 gems, XP level 0");
}

}  // namespace
