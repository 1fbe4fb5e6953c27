/*
 * Turns one JSON command into one JSON answer: the text is parsed, "cmd" picks a member function
 * from a table, and that handler's result goes back with "ok" set. Handlers report trouble by
 * throwing, and the two entry points turn the exception into an answer with "ok" false; whatever a
 * handler changed before it threw stays changed. Input handlers pass an event to the engine and
 * then run a zero-length frame. Two flags last from one command to the next: finished_, and
 * background_, which makes "step" refuse. The clock, clipboard and opened commands need the
 * engine's device to be an eng::FakeDevice.
 */
#include "app/shared/Driver.h"

#include <cmath>
#include <ctime>

#include "app/shared/AdCommands.h"
#include "app/shared/KnownAddress.h"
#include "app/shared/PrefCommands.h"
#include "app/shared/SceneQuery.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/JsonLimits.h"
#include "engine/LocalClock.h"
#include "engine/Statics.h"
#include "progress/SaveTransfer.h"
#include "scenes/Game.h"
#include "scenes/TransferPanel.h"

namespace app {

using nlohmann::json;

namespace {

// "f1" to "f12" as 1 to 12; 0 for anything else.
int functionKeyNumber(const std::string& name) {
    // At most two digits can follow the "f", so n stays below 100 and cannot overflow. A lone "f"
    // is refused here too.
    if (name.size() < 2 || name.size() > 3 || name[0] != 'f') return 0;
    int n = 0;
    for (size_t i = 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        // For "f12" n goes 0, 1, then 1 * 10 + 2 = 12.
        n = n * 10 + (name[i] - '0');
    }
    // Zero stands for "not a function key", which lets key() use the result directly as its
    // condition.
    return n >= 1 && n <= eng::Input::kFunctionKeys ? n : 0;
}

// Which finger: a second one presses, drags and lets go on its own, as a second thumb does.
int pointerOf(const CommandArgs& args) {
    // Without a "pointer" field the command speaks for finger 0. The press, moves and release of
    // one gesture have to name the same pointer.
    return static_cast<int>(args.optionalInteger("pointer", 0, 9).value_or(0));
}

}  // namespace

// The engine is held by reference, so it must outlive the driver.
Driver::Driver(eng::Engine& engine, DriverConfig config)
    : engine_(engine), config_(std::move(config)) {}

// Built on the first call and shared by all drivers, since it holds member pointers and no object.
// A new command needs an entry here besides its handler, or answer() calls it unknown.
const std::map<std::string, Driver::Handler>& Driver::handlers() {
    static const std::map<std::string, Handler> table = {
        {"scene", &Driver::scene},
        {"load", &Driver::load},
        {"step", &Driver::step},
        {"tap", &Driver::tap},
        {"press", &Driver::press},
        {"move", &Driver::move},
        {"release", &Driver::release},
        {"wheel", &Driver::wheel},
        {"targets", &Driver::targets},
        {"key", &Driver::key},
        {"find", &Driver::find},
        {"tree", &Driver::tree},
        {"get", &Driver::get},
        {"set", &Driver::set},
        {"pref_get", &Driver::prefGet},
        {"pref_set", &Driver::prefSet},
        {"pref_clear", &Driver::prefClear},
        {"export", &Driver::exportSave},
        {"import", &Driver::importSave},
        {"undo_import", &Driver::undoImport},
        {"clipboard", &Driver::clipboard},
        {"static", &Driver::staticField},
        {"clock", &Driver::clock},
        {"focus", &Driver::focus},
        {"opened", &Driver::opened},
        {"ads", &Driver::ads},
        {"screenshot", &Driver::screenshot},
        {"quit", &Driver::quit},
    };
    return table;
}

std::string Driver::handle(const std::string& line) {
    json reply;
    try {
        // A command nests a few levels; a value nested thousands deep would exhaust the stack
        // when it is copied or compared.
        reply = handleCommand(eng::parseBoundedJson(line));
    } catch (const json::parse_error& e) {
        // parse_error derives from std::exception, so it has to be caught first; the other way
        // round the "malformed JSON" prefix would never appear.
        reply = {{"ok", false}, {"error", std::string("malformed JSON: ") + e.what()}};
    } catch (const std::exception& e) {
        reply = {{"ok", false}, {"error", e.what()}};
    }
    // "ok" leads every answer, so a reader can tell the outcome from the first characters.
    nlohmann::ordered_json out = {{"ok", reply.value("ok", false)}};
    // A plain json object sorts its keys, which would put "hit" ahead of "ok". The ordered copy
    // keeps insertion order, so "ok" goes in first and is skipped here.
    for (auto& [k, v] : reply.items())
        if (k != "ok") out[k] = v;
    // Texts from the game may hold broken UTF-8; the answer must still be one valid line.
    return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Callers with parsed JSON enter here, and handle() comes through here as well. Errors of a
// handler are caught at this level, which leaves handle() mainly the errors of parsing.
json Driver::handleCommand(const json& command) {
    json reply;
    try {
        reply = answer(command);
    } catch (const std::exception& e) {
        reply = {{"ok", false}, {"error", e.what()}};
    }
    // Checked after failures too, because a command may have run frames before it threw. Nothing
    // in this class sets finished_ back to false.
    if (gameAskedToQuit()) finished_ = true;
    return reply;
}

// On any other kind of device the cast gives null and the answer is false, so there only the
// "quit" command can finish the driver.
bool Driver::gameAskedToQuit() const {
    auto* device = dynamic_cast<const eng::FakeDevice*>(&engine_.device());
    return device && device->quitRequested;
}

json Driver::answer(const json& command) {
    // Comes first because the fields are then looked up by name, which only makes sense on an
    // object.
    if (!command.is_object()) throw CommandError("a command must be a JSON object");
    CommandArgs args(command);
    std::string name = args.string("cmd");
    auto it = handlers().find(name);
    if (it == handlers().end()) throw CommandError("unknown command " + name);
    // A handler has to return an object: setting "ok" by key throws on an array or a string.
    json reply = (this->*(it->second))(args);
    reply["ok"] = true;
    return reply;
}

// --- scenes and time ---

json Driver::scene(const CommandArgs&) {
    const eng::World& w = engine_.world();
    return {{"scene", w.activeSceneName()}, {"index", w.activeSceneIndex()}};
}

json Driver::load(const CommandArgs& args) {
    eng::World& w = engine_.world();
    std::string name;
    // "scene" wins when both fields are sent; "index" is then not even read.
    if (auto byName = args.optionalString("scene")) {
        name = *byName;
        if (!w.hasScene(name)) throw CommandError("unknown scene " + name);
    } else if (args.has("index")) {
        const auto& list = w.sceneList();
        // An empty list has to be caught before the range is built, since size - 1 would make it 0
        // to -1.
        if (list.empty()) throw CommandError("the game has no scene list");
        name = list[static_cast<size_t>(
            args.integer("index", 0, static_cast<long long>(list.size()) - 1))];
    } else {
        throw CommandError("missing field scene (or index)");
    }
    // The level is chosen before the load because the scene reads its data when it starts, in the
    // frame below. A level out of range throws here, before the running scene is replaced.
    if (auto level = args.optionalInteger("level", 1, kMaxLevelNumber))
        game::chooseLevel(name, static_cast<int>(*level));
    w.loadSceneNow(name);
    // One zero-length frame: the scene's objects start (a level reads its data) and copies of
    // the run-long objects that removed themselves are gone before anyone looks.
    settle();
    return scene(args);
}

json Driver::step(const CommandArgs& args) {
    const float dt = config_.dt;
    long long frames = 0;
    float rest = 0;
    if (auto f = args.optionalInteger("frames", 0, kMaxStepFrames)) {
        frames = *f;
    } else {
        double seconds = args.number("seconds");
        // Bounding the value first keeps the conversion to a whole number in range. A full day at
        // 1/60 is still about 5.18 million frames, which the frame limit further down refuses.
        if (seconds < 0 || seconds > 86400) throw CommandError("field seconds must be 0 to 86400");
        // Whole frames of dt, and one short frame for what is left, so time lands on the mark.
        frames = static_cast<long long>(std::floor(seconds / dt + 1e-6));
        rest = static_cast<float>(seconds - static_cast<double>(frames) * dt);
        // A remainder under a thousandth of a frame is only rounding. It can even be slightly
        // negative, when the 1e-6 above lifts the quotient over the next whole number, and a frame
        // must not run backwards.
        if (rest < dt * 1e-3f) rest = 0;
    }
    // Refused before any frame runs, so the clock has not moved when this error is answered.
    if (background_) throw CommandError("the game is in the background: send focus true first");
    // One answer must come within minutes, not days: longer runs take several steps.
    if (frames > kMaxStepFrames)
        throw CommandError("one step runs at most " + std::to_string(kMaxStepFrames) +
                           " frames; this one needs " + std::to_string(frames) + ": step in parts");
    // The test stands before each frame, so none runs once the game has asked to quit. The "time"
    // in the answer can then be earlier than the caller asked for.
    for (long long i = 0; i < frames && !gameAskedToQuit(); ++i) engine_.frame(dt);
    if (rest > 0 && !gameAskedToQuit()) engine_.frame(rest);
    return {{"time", engine_.clock().time}};
}

void Driver::settle() {
    engine_.frame(0);
}

// --- input ---

eng::Vec2 Driver::screenPointOf(const eng::GameObject& obj) const {
    eng::Vec3 at = obj.position();
    // A touch area may sit off the object's origin: aim at its middle.
    if (auto* box = obj.get<eng::BoxCollider>()) {
        eng::Box b = box->worldBox();
        at = {(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2, 0};
    }
    return engine_.camera().worldToScreen(at);
}

eng::Vec2 Driver::point(const CommandArgs& args) const {
    // "path" wins over coordinates.
    if (args.has("path")) return screenPointOf(object(args));
    // With only one of the two present this test passes, and number() below then names the one
    // that is missing.
    if (!args.has("x") && !args.has("y")) throw CommandError("missing field x and y (or path)");
    return {static_cast<float>(args.number("x")), static_cast<float>(args.number("y"))};
}

// Asks the same hit test that the input uses, without sending an event. Callers ask before they
// press or scroll, because the frame that follows may move or remove the object; the path is kept
// as text for the same reason.
json Driver::hitAt(eng::Vec2 p) const {
    eng::GameObject* hit = eng::Input::hitTest(engine_.world(), engine_.camera(), p.x, p.y);
    return hit ? json(hit->path()) : json(nullptr);
}

// The point is worked out once, so the release lands where the press did even if the object moved
// in between. "hit" can differ from the object at "path" when something lies over it, and that is
// how a caller learns that the tap went elsewhere. Press and release get a frame each, so the game
// sees them one after the other.
json Driver::tap(const CommandArgs& args) {
    eng::Vec2 p = screenPointOf(object(args));
    json hit = hitAt(p);
    engine_.input().press(p.x, p.y);
    settle();
    engine_.input().release(p.x, p.y);
    settle();
    return {{"x", p.x}, {"y", p.y}, {"hit", hit}};
}

json Driver::press(const CommandArgs& args) {
    eng::Vec2 p = point(args);
    json hit = hitAt(p);
    // A bad "pointer" throws while the arguments are evaluated, before the engine gets the press.
    engine_.input().press(p.x, p.y, pointerOf(args));
    settle();
    return {{"x", p.x}, {"y", p.y}, {"hit", hit}};
}

json Driver::move(const CommandArgs& args) {
    eng::Vec2 p = point(args);
    engine_.input().move(p.x, p.y, pointerOf(args));
    settle();
    return {{"x", p.x}, {"y", p.y}};
}

// No check is made that a press came before; pairing them is up to the caller.
json Driver::release(const CommandArgs& args) {
    eng::Vec2 p = point(args);
    engine_.input().release(p.x, p.y, pointerOf(args));
    settle();
    return {{"x", p.x}, {"y", p.y}};
}

json Driver::wheel(const CommandArgs& args) {
    eng::Vec2 p = point(args);
    const double notches = args.number("notches");
    // The message spells the limit out, so it has to change together with kMaxWheelNotches.
    if (std::fabs(notches) > kMaxWheelNotches)
        throw CommandError("field notches must be -1000 to 1000");
    json hit = hitAt(p);
    engine_.input().wheel(p.x, p.y, static_cast<float>(notches));
    settle();
    return {{"x", p.x}, {"y", p.y}, {"hit", hit}};
}

// Every touch area a finger can reach now, with how far presses reach it through its middle.
json Driver::targets(const CommandArgs&) {
    json out = json::array();
    for (eng::BoxCollider* box : engine_.world().findAll<eng::BoxCollider>(false)) {
        const eng::GameObject* o = box->gameObject();
        if (box->overlapArea || !box->enabled() || !o->activeInHierarchy()) continue;
        const auto span = eng::Input::span(engine_.world(), engine_.camera(), *o, box->worldBox());
        // A box without a span is left out rather than listed with zeros. No frame runs here, so
        // the list shows the scene as the last command left it.
        if (span)
            out.push_back({{"path", o->path()},
                           {"across", span->across},
                           {"down", span->down},
                           {"crowdedAcross", span->crowdedAcross},
                           {"crowdedDown", span->crowdedDown}});
    }
    return {{"targets", out}};
}

json Driver::key(const CommandArgs& args) {
    std::string which = args.string("key");
    if (which == "back") {
        engine_.input().back();
    } else if (int n = functionKeyNumber(which)) {
        engine_.input().functionKey(n);
    } else {
        // Throwing skips settle(), so an unknown key runs no frame.
        throw CommandError("unknown key " + which + " (known: back, f1 to f12)");
    }
    settle();
    return json::object();
}

// --- objects and fields ---

eng::GameObject& Driver::object(const CommandArgs& args) const {
    std::string path = args.string("path");
    eng::GameObject* obj = engine_.world().findPath(path);
    if (!obj) throw CommandError("no object at path " + path);
    // A later frame may destroy the object, so handlers should be done with this reference before
    // they call settle().
    return *obj;
}

// Like object(), this throws instead of returning null, which is why get and set use both
// references unchecked.
eng::Component& Driver::component(const eng::GameObject& obj, const CommandArgs& args) const {
    std::string name = args.string("component");
    eng::Component* c = componentOf(obj, name);
    if (!c) throw CommandError("no component " + name + " on " + obj.path());
    return *c;
}

json Driver::find(const CommandArgs& args) {
    if (auto name = args.optionalString("name"))
        return {{"paths", findByName(engine_.world(), *name)}};
    if (auto cls = args.optionalString("component"))
        return {{"paths", findByComponent(engine_.world(), *cls)}};
    throw CommandError("missing field name (or component)");
}

json Driver::tree(const CommandArgs& args) {
    if (!args.has("path")) return {{"tree", sceneTree(engine_.world())}};
    return {{"tree", subtree(object(args))}};
}

json Driver::get(const CommandArgs& args) {
    eng::GameObject& obj = object(args);
    eng::Component& c = component(obj, args);
    auto field = args.optionalString("field");
    auto io = field ? eng::FieldIO::reader(*field) : eng::FieldIO::reader();
    // The component walks its own fields and the FieldIO decides what happens to them: a reader
    // collects values, the writer in set() stores one. Both commands therefore know a field by the
    // same name.
    c.fields(io);
    json reply = {{"component", c.typeName()}, {"enabled", c.enabled()}};
    if (field) {
        // Has to come before the lookup: indexing a missing key in nlohmann json inserts a null
        // or, on a const object, is undefined.
        if (!io.json().contains(*field))
            throw CommandError(std::string("no field ") + *field + " on " + c.typeName());
        reply["value"] = io.json()[*field];
    } else {
        reply["fields"] = io.json();
    }
    return reply;
}

// No frame runs after the write, so the game reacts to the new value only once a later command
// runs one.
json Driver::set(const CommandArgs& args) {
    eng::GameObject& obj = object(args);
    eng::Component& c = component(obj, args);
    std::string field = args.string("field");
    auto io = eng::FieldIO::writer(field, args.value("value"));
    c.fields(io);
    if (!io.found()) throw CommandError("no field " + field + " on " + c.typeName());
    if (!io.error().empty()) throw CommandError(io.error());
    // Read back from the component, so the answer shows what it now holds and not merely what was
    // sent. The two can differ, for instance when a field keeps less precision than a JSON number.
    auto check = eng::FieldIO::reader(field);
    c.fields(check);
    return {{"component", c.typeName()}, {"value", check.json()[field]}};
}

// --- store and statics ---

json Driver::ads(const CommandArgs& args) {
    return adsCommand(engine_, args);
}

json Driver::prefGet(const CommandArgs& args) {
    // The app:: is needed here and in the next two: a bare name would find the member function
    // itself, which takes other arguments.
    return app::prefGet(engine_.store(), args);
}
json Driver::prefSet(const CommandArgs& args) {
    return app::prefSet(engine_.store(), args);
}
json Driver::prefClear(const CommandArgs& args) {
    return app::prefClear(engine_.store(), args);
}

// --- saves that leave the device ---

namespace {

json summaryOf(const save::Save& s) {
    const save::Summary sum = save::summarize(s);
    // The inner braces become arrays of two numbers, since nlohmann makes an object only out of
    // pairs that begin with a string.
    return {{"levels", {sum.levels[0], sum.levels[1]}},
            {"stars", {sum.stars[0], sum.stars[1]}},
            {"coins", sum.coins},
            {"gems", sum.gems},
            {"xpLevel", sum.xpLevel}};
}

}  // namespace

json Driver::exportSave(const CommandArgs&) {
    // Code, file and summary all come from this one snapshot, so they describe the same progress.
    const save::Save s = save::fromStore(engine_.store(), save::deviceClocks());
    return {{"code", save::toCode(s)}, {"file", save::toFile(s)}, {"summary", summaryOf(s)}};
}

// As the import panel's Replace does: nothing is stored unless the whole save reads and checks.
json Driver::importSave(const CommandArgs& args) {
    const auto code = args.optionalString("code");
    const auto file = args.optionalString("file");
    // Equal means both were given or neither was.
    if (code.has_value() == file.has_value()) throw CommandError("give either code or file");
    const save::ReadResult read = code ? save::readCode(*code) : save::readFile(*file);
    if (!read.save) throw CommandError(read.error);
    if (std::string trouble = TransferPanel::replaceProgress(*read.save); !trouble.empty())
        throw CommandError("not saved (kept in memory only): " + trouble);
    // The scene name is read after this frame, so the answer names the scene the game is in once
    // it has reacted.
    settle();
    return {{"summary", summaryOf(*read.save)}, {"scene", engine_.world().activeSceneName()}};
}

json Driver::undoImport(const CommandArgs&) {
    if (std::string trouble = TransferPanel::undoLastImport(); !trouble.empty())
        throw CommandError(trouble);
    settle();
    return {{"scene", engine_.world().activeSceneName()}};
}

json Driver::staticField(const CommandArgs& args) {
    std::string name = args.string("name");
    // This test is what allows get() to be dereferenced below without a check of its own.
    if (!eng::Statics::has(name)) throw CommandError("unknown static " + name);
    if (args.has("value"))
        if (std::string e = eng::Statics::set(name, args.value("value")); !e.empty())
            throw CommandError(e);
    return {{"name", name}, {"value", *eng::Statics::get(name)}};
}

// --- the device ---

json Driver::clock(const CommandArgs& args) {
    auto* device = dynamic_cast<eng::FakeDevice*>(&engine_.device());
    if (!device) throw CommandError("the clock can only be moved on the driver's own device");
    // Going through milliseconds carries over into the date: 23:59:30 advanced by 60 becomes
    // 00:00:30 of the next day. Only the device's calendar clock moves, while the engine's own
    // time is left to "step".
    if (auto seconds = args.optionalInteger("advance", -kMaxClockMove, kMaxClockMove))
        device->now = eng::localTimeAt(eng::millisSinceYearOne(device->now) + *seconds * 1000);
    // Time zones run from 12 hours behind UTC to 14 ahead.
    if (auto offset = args.optionalInteger("utcOffset", -12 * 3600, 14 * 3600))
        device->utcOffset = static_cast<int>(*offset);
    // The text takes 19 characters and a terminator with a four-digit year.
    char local[32];
    std::strftime(local, sizeof local, "%Y-%m-%d %H:%M:%S", &device->now);
    // As a decimal string, the way the game stores readings: a JSON number reader may not hold
    // 64 bits exactly.
    return {{"millis", std::to_string(eng::millisSinceYearOne(device->now))},
            {"local", local},
            {"utcOffset", device->utcOffset}};
}

json Driver::clipboard(const CommandArgs& args) {
    auto* device = dynamic_cast<eng::FakeDevice*>(&engine_.device());
    if (!device) throw CommandError("only the driver's own device has a clipboard to set");
    // "text" fills what the game can paste, while "copied" reports a separate field, so the text
    // sent does not come back in this answer.
    if (args.has("text")) device->pasted = args.string("text");
    json file = device->keptFile ? json(*device->keptFile) : json(nullptr);
    return {{"copied", device->copied}, {"savedFile", file}};
}

json Driver::opened(const CommandArgs&) {
    auto* device = dynamic_cast<eng::FakeDevice*>(&engine_.device());
    if (!device) throw CommandError("only the driver's own device keeps what the game opened");
    // The device's list is not emptied, so each call gives everything it holds, earlier links
    // included.
    json list = json::array();
    for (eng::KnownAddress where : device->opened)
        list.push_back({{"link", knownAddressName(where)}, {"address", knownAddress(where)}});
    return {{"opened", list}};
}

json Driver::focus(const CommandArgs& args) {
    const json& on = args.value("focused");
    if (!on.is_boolean()) throw CommandError("field focused must be true or false");
    const bool background = !on.get<bool>();
    // The engine is told only about a change, so repeating the same "focused" value does not pause
    // or resume twice.
    if (background != background_) {
        background_ = background;
        engine_.applicationPaused(background);
    }
    return {{"focused", !background_}};
}

// --- output and the end ---

json Driver::screenshot(const CommandArgs& args) {
    std::string file = args.string("file");
    int width = static_cast<int>(
        args.optionalInteger("width", 16, 8192).value_or(eng::kReferenceScreenWidth));
    int height = static_cast<int>(
        args.optionalInteger("height", 16, 8192).value_or(eng::kReferenceScreenHeight));
    // This text stands when no writer is configured, as the || below then skips the call. A writer
    // that fails can replace it through the pointer.
    std::string error = "this frontend takes no screenshots";
    if (!config_.screenshot ||
        !config_.screenshot(engine_.drawList(), width, height, config_.dataDir, file, &error))
        throw CommandError("screenshot failed: " + error);
    return {{"file", file}, {"width", width}, {"height", height}};
}

json Driver::quit(const CommandArgs&) {
    // Only raises the flag. The answer still goes out, and the loop that feeds commands has to
    // look at finished() to stop.
    finished_ = true;
    return json::object();
}

}  // namespace app
