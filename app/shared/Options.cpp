/*
 * Reads the command line into an Options, stopping at the first bad argument with a message in
 * error. Flags live in two tables, one for switches and one for flags with a value, whose setters
 * check and store the text. Combinations that exclude or need each other are judged after the
 * loop, when every flag has been seen. The help text is written by hand, so a flag added to a
 * table needs a line there too.
 */
#include "app/shared/Options.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <type_traits>

namespace app {
namespace {

// Succeeds only if the whole text is one number, so "12x" fails. The whole-number branch may
// already have written the 12 to out by then, so callers must not use out after false.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    if constexpr (std::is_floating_point_v<T>) {
        // The browser build's standard library reads only whole numbers with from_chars.
        if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
        char* stop = nullptr;
        // strtod sets errno on a range error but does not clear it on success, so an old ERANGE
        // would make a good number fail.
        errno = 0;
        const double value = std::strtod(text.c_str(), &stop);
        // A stop short of the end means trailing text, as in "0.5s"; ERANGE catches values such as
        // 1e999.
        if (stop != end || errno == ERANGE) return false;
        out = static_cast<T>(value);
        return true;
    } else {
        auto [ptr, ec] = std::from_chars(text.data(), end, out);
        return ec == std::errc() && ptr == end;
    }
}

// Flags that stand alone.
const std::map<std::string, bool Options::*>& switches() {
    // Pointers to members let parseOptions set the right field with one statement for all
    // switches.
    static const std::map<std::string, bool Options::*> table = {
        {"--help", &Options::help},
        {"--version", &Options::version},
        {"--headless", &Options::headless},
        {"--fullscreen", &Options::fullscreen},
        {"--memory-store", &Options::memoryStore},
    };
    return table;
}

// Flags with a value; each returns an error message, empty when the value is fine.
using Setter = std::function<std::string(Options&, const std::string&)>;

const std::map<std::string, Setter>& valued() {
    static const std::map<std::string, Setter> table = {
        {"--store",
         [](Options& o, const std::string& v) {
             o.storeFile = v;
             return std::string();
         }},
        {"--record",
         [](Options& o, const std::string& v) {
             o.recordFile = v;
             return std::string();
         }},
        {"--replay",
         [](Options& o, const std::string& v) {
             o.replayFile = v;
             return std::string();
         }},
        {"--from",
         [](Options& o, const std::string& v) -> std::string {
             // An empty value can arrive as "--from=". It is refused because an empty fromMark
             // means the flag was not given.
             if (v.empty()) return "--from wants a mark such as R1-33 or R1-33/2";
             o.fromMark = v;
             return "";
         }},
        {"--scene",
         [](Options& o, const std::string& v) {
             o.scene = v;
             return std::string();
         }},
        {"--data",
         [](Options& o, const std::string& v) {
             o.dataDir = v;
             return std::string();
         }},
        {"--level",
         [](Options& o, const std::string& v) -> std::string {
             // 0 passes: for a kitchen scene startGame takes it as no choice and picks the highest
             // unlocked level.
             if (!parseNumber(v, o.level) || o.level < 0) return "--level wants a level number";
             return "";
         }},
        {"--seed",
         [](Options& o, const std::string& v) -> std::string {
             // Parsed into a local first, so a bad value leaves o.seed alone. "-1" is refused, as
             // from_chars reads no minus sign for an unsigned type.
             uint64_t s = 0;
             if (!parseNumber(v, s)) return "--seed wants a whole number";
             o.seed = s;
             return "";
         }},
        {"--dt",
         [](Options& o, const std::string& v) -> std::string {
             // Checked as a double and narrowed afterwards. isfinite is needed for "nan", which
             // strtod accepts and both range comparisons would let through.
             double d = 0;
             // Below a millisecond a step of minutes would run for hours; above a second the
             // game's motion and timers no longer hold together.
             if (!parseNumber(v, d) || !std::isfinite(d) || d < kMinDt || d > kMaxDt)
                 return "--dt wants seconds per frame, from 0.001 to 1";
             o.dt = static_cast<float>(d);
             return "";
         }},
    };
    return table;
}

}  // namespace

ParsedOptions parseOptions(int argc, const char* const* argv) {
    ParsedOptions out;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool inlineValue = false;
        // Only the first "=" splits, so "--store=a=b" gives the value "a=b".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        if (auto sw = switches().find(arg); sw != switches().end()) {
            if (inlineValue) {
                out.error = arg + " takes no value";
                return out;
            }
            out.options.*(sw->second) = true;
            continue;
        }
        auto flag = valued().find(arg);
        if (flag == valued().end()) {
            out.error = "unknown option " + arg;
            return out;
        }
        if (!inlineValue) {
            if (i + 1 >= argc) {
                out.error = arg + " needs a value";
                return out;
            }
            // The next argument is taken whatever it looks like, so the -1 in "--dt -1" reaches
            // the setter and gets its message. Moving i on keeps it from being read as a flag as
            // well.
            value = argv[++i];
        }
        // A flag given twice runs its setter twice, and the later value stays: "--level 2 --level
        // 3" leaves 3.
        if (std::string e = flag->second(out.options, value); !e.empty()) {
            out.error = e;
            return out;
        }
    }
    // These checks run after the loop so that the order of flags does not matter. If several fail,
    // the last message is the one reported.
    if (out.options.memoryStore && !out.options.storeFile.empty())
        out.error = "--store and --memory-store exclude each other";
    if (!out.options.recordFile.empty() && !out.options.replayFile.empty())
        out.error = "--record and --replay exclude each other";
    if (!out.options.fromMark.empty() && out.options.replayFile.empty())
        out.error = "--from needs --replay FILE";
    return out;
}

std::string usage(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "Counter Rush, a restaurant time-management game.\n"
           "\n"
           "  --scene NAME     start in scene NAME instead of the title\n"
           "  --level N        with a kitchen scene: play level N\n"
           "  --seed N         seed the random generator (a repeatable run)\n"
           "  --store FILE     keep progress in the SQLite file FILE\n"
           "  --memory-store   keep progress in memory only (lost on exit)\n"
           "  --fullscreen     start fullscreen (F11 toggles)\n"
           "  --headless       no window: answer JSON driver commands on stdin\n"
           "  --dt SECONDS     fixed frame time (headless default 1/60)\n"
           "  --record FILE    desktop: record this run's inputs with their frame numbers\n"
           "  --replay FILE    desktop: play a recorded run back, frame for frame; a bot\n"
           "                   campaign's replay (counter-rush-bot campaign --record FILE)\n"
           "                   plays in the window as the bot played it\n"
           "  --from MARK      with --replay of a bot campaign: hurry to the start of a level\n"
           "                   attempt (R1-33/2: restaurant 1, level 33, attempt 2; R1-33 is\n"
           "                   its first attempt), then show it at normal speed\n"
           "  --data DIR       game data folder (default: data next to the program)\n"
           "  --version        print the version and exit\n"
           "  --help           print this help and exit\n"
           "\n"
           "Progress is kept in $XDG_DATA_HOME/counter-rush/progress.db\n"
           "(~/.local/share/counter-rush/progress.db) unless told otherwise; headless runs\n"
           "keep it in memory unless --store is given.\n";
}

}  // namespace app
