// Driver lines as a hostile client would send them: every line gets one answer of valid JSON,
// nothing crashes, nothing undefined happens. The input is a few lines; each goes to the
// driver in turn, against one game that lives for the whole run.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzGame.h"
#include "app/shared/Driver.h"
#include "engine/JsonLimits.h"

namespace {

// Commands that would write files where the input says, or run for minutes, are held to a
// scratch file and a short step; everything else goes to the driver as it came.
std::string tamed(const std::string& line) {
    // Too deep to be rewritten safely; the driver refuses it anyway.
    if (eng::jsonNestingDepth(line) > eng::kMaxJsonDepth) return line;
    nlohmann::json command = nlohmann::json::parse(line, nullptr, false);
    if (!command.is_object() || !command.contains("cmd")) return line;
    const nlohmann::json& cmd = command["cmd"];
    if (cmd == "screenshot") {
        command["file"] = "/tmp/counter-rush-fuzz-" + std::to_string(getpid()) + ".png";
        command["width"] = 32;
        command["height"] = 32;
        return command.dump();
    }
    if (cmd == "step") {
        command.erase("frames");
        command["seconds"] = 0.5;
        return command.dump();
    }
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static app::Driver* driver = [] {
        eng::Engine& e = fuzz::startedGame();
        app::DriverConfig config;
        config.screenshot = &app::writeScreenshot;
        config.dataDir = COUNTER_RUSH_DATA_DIR;
        return new app::Driver(e, config);
    }();
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (int lines = 0; start <= input.size() && lines < 8; ++lines) {
        size_t end = input.find('\n', start);
        if (end == std::string::npos) end = input.size();
        const std::string answer = driver->handle(tamed(input.substr(start, end - start)));
        if (answer.empty() || answer[0] != '{' ||
            nlohmann::json::parse(answer, nullptr, false).is_discarded())
            __builtin_trap();  // every answer is one line of valid JSON
        start = end + 1;
    }
    if (auto* device = dynamic_cast<eng::FakeDevice*>(&fuzz::game().device()))
        device->quitRequested = false;
    return 0;
}
