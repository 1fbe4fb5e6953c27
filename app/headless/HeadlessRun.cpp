#include "app/headless/HeadlessRun.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "engine/Engine.h"

namespace app {
namespace {

// A private handle on stdout for the answers; fd 1 then points at stderr.
FILE* claimStdout() {
    std::fflush(stdout);
    int answers = dup(STDOUT_FILENO);
    if (answers < 0) return stdout;
    if (dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        close(answers);
        return stdout;
    }
    FILE* out = fdopen(answers, "w");
    return out ? out : stdout;
}

bool blank(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

}  // namespace

int runHeadless(eng::Engine& engine, DriverConfig config) {
    // A client that hangs up early must not kill the game: failed writes are simply dropped.
    std::signal(SIGPIPE, SIG_IGN);
    FILE* out = claimStdout();
    Driver driver(engine, std::move(config));
    std::string line;
    while (!driver.finished() && std::getline(std::cin, line)) {
        if (blank(line)) continue;
        std::string reply = driver.handle(line);
        std::fputs(reply.c_str(), out);
        std::fputc('\n', out);
        std::fflush(out);
    }
    engine.applicationQuitting();
    if (out != stdout) std::fclose(out);
    return 0;
}

}  // namespace app
