#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "kitchen/KitchenPicture.h"

namespace {

// The kitchen's own table of picture sizes must follow the art as drawn.
TEST(KitchenPictures, SizesFollowTheArtManifest) {
    std::ifstream in(std::string(COUNTER_RUSH_DATA_DIR) + "/art/manifest.json");
    ASSERT_TRUE(in.good());
    nlohmann::json manifest = nlohmann::json::parse(in);
    int known = 0;
    for (const auto& [name, size] : manifest.items()) {
        auto drawn = kitchenPicture::sizeOf(name);
        if (!drawn) continue;
        ++known;
        EXPECT_NEAR(drawn->x, size["w"].get<float>() * kitchenPicture::kDrawScale, 1e-5) << name;
        EXPECT_NEAR(drawn->y, size["h"].get<float>() * kitchenPicture::kDrawScale, 1e-5) << name;
    }
    // Every look of every station and ingredient the kitchen swaps at run time is in the art.
    for (const char* name :
         {"BPatty_raw_L2", "HPatty_burnt_L1", "t2BBQ_cooked", "tray_Cheese_locked",
          "plate_steak_locked", "stove_bbq_locked", "steamer_locked"})
        EXPECT_TRUE(manifest.contains(name) && kitchenPicture::sizeOf(name)) << name;
    EXPECT_GT(known, 0);
}

}  // namespace
