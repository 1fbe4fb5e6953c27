/*
 * Turns test arguments into the engine and driver a test talks to, by passing them through option
 * parsing. The driver works on the engine by reference, so the constructor makes the engine and
 * starts the game first.
 */
#include "DriverKit.h"

#include <gtest/gtest.h>

#include "app/desktop/GameSetup.h"

DriverKit::DriverKit(const std::vector<std::string>& args, bool desktop) {
    std::vector<const char*> argv = {"counter-rush"};
    if (!desktop) argv.push_back("--headless");
    for (const auto& a : args) argv.push_back(a.c_str());
    app::ParsedOptions parsed = app::parseOptions(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(parsed.error, "");
    engine_ = app::makeEngine(parsed.options, desktop ? app::Mode::Desktop : app::Mode::Headless,
                              COUNTER_RUSH_DATA_DIR, nullptr, nullptr);
    std::string error;
    // This expectation, like the one on parsing, is not fatal: a failure is recorded and
    // construction carries on.
    EXPECT_TRUE(app::startGame(*engine_, parsed.options, &error)) << error;
    app::DriverConfig config;
    config.screenshot = &app::writeScreenshot;
    config.dt = parsed.options.dt.value_or(1.0f / 60.0f);
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    driver_ = std::make_unique<app::Driver>(*engine_, config);
}

DriverKit::~DriverKit() = default;

nlohmann::json DriverKit::askLine(const std::string& line) {
    return nlohmann::json::parse(driver_->handle(line));
}
