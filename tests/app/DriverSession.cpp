#include "tests/app/DriverSession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace {

// Generous for a sanitizer build loading a kitchen scene; a hung game fails the test instead
// of holding it until the test runner's own timeout.
constexpr int kAnswerTimeoutMs = 60'000;

nlohmann::json failure(const std::string& why) {
    return {{"ok", false}, {"error", why}};
}

}  // namespace

DriverSession::DriverSession(const std::vector<std::string>& args) {
    int ends[2];
    // A socket rather than a pipe: writing to a game that has died then fails with an error
    // (MSG_NOSIGNAL) instead of killing the test binary with SIGPIPE.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    std::vector<std::string> argv = {COUNTER_RUSH_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    for (auto& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, cargs[0], &actions, nullptr, cargs.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (spawned != 0) {
        ::close(ends[0]);
        return;
    }
    pid_ = pid;
    fd_ = ends[0];
}

DriverSession::~DriverSession() {
    finish();
}

nlohmann::json DriverSession::ask(const nlohmann::json& command) {
    if (fd_ < 0) return failure("the game is not running");
    const std::string line = command.dump() + "\n";
    for (size_t sent = 0; sent < line.size();) {
        const ssize_t n = ::send(fd_, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            drop();
            return failure("the game stopped reading commands");
        }
        sent += size_t(n);
    }
    std::string answer;
    if (!readLine(answer)) {
        drop();
        silent_ = true;
        return failure("no answer to " + command.dump());
    }
    nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        drop();
        return failure("not a JSON object: " + answer);
    }
    return parsed;
}

bool DriverSession::readLine(std::string& line) {
    for (;;) {
        const size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return true;
        }
        pollfd readable{fd_, POLLIN, 0};
        const int ready = ::poll(&readable, 1, kAnswerTimeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        pending_.append(buffer, size_t(n));
    }
}

void DriverSession::drop() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int DriverSession::finish() {
    if (pid_ <= 0) return exitCode_;
    if (fd_ >= 0) {
        // The quit is answered too; closing before that answer would end the game by SIGPIPE.
        ask({{"cmd", "quit"}});
        drop();  // end of input as well, should the game not have read the quit
    }
    // A game that stopped answering may never read its end of input either; it is our own
    // child, stopped by its id.
    if (silent_) ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    pid_ = -1;
    return exitCode_;
}
