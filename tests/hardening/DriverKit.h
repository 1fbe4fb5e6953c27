#pragma once
// The headless game in this process: the engine the binary would build, the game started on
// it and the driver answering lines, so a test can send hostile commands and look inside.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/shared/Driver.h"
#include "app/shared/Options.h"
#include "engine/Engine.h"

class DriverKit {
  public:
    // args as on the command line after --headless (say {"--dt", "0.05"}).
    // Desktop mode builds the engine as the windowed game does (its store, its notices).
    explicit DriverKit(const std::vector<std::string>& args = {}, bool desktop = false);
    ~DriverKit();

    nlohmann::json ask(const nlohmann::json& command) { return askLine(command.dump()); }
    nlohmann::json askLine(const std::string& line);
    eng::Engine& engine() { return *engine_; }

  private:
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<app::Driver> driver_;
};
