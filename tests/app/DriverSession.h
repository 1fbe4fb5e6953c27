#pragma once
// A live conversation with the headless game: the real binary runs for the whole session and
// every command waits for its answer, so a test can look at the game before it decides what to
// do next (a player's loop), not only replay a script written in advance.
#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class DriverSession {
  public:
    // Starts COUNTER_RUSH_BINARY with these arguments (--headless is the caller's to pass).
    explicit DriverSession(const std::vector<std::string>& args);
    ~DriverSession();
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    bool started() const { return pid_ > 0; }

    // Sends one command line and returns the answer line. When the game is gone, stops
    // answering within the time limit or answers with something that is not JSON, the result is
    // {"ok":false,"error":...} saying so; the session is then over.
    nlohmann::json ask(const nlohmann::json& command);

    // Ends the game (quit, then end of input) and returns its exit code; -1 if it never started.
    int finish();

  private:
    bool readLine(std::string& line);
    void drop();

    pid_t pid_ = -1;
    int fd_ = -1;  // our end of the socket pair that is the game's stdin and stdout
    std::string pending_;
    bool silent_ = false;  // an answer did not come within the time limit
    int exitCode_ = -1;
};
