/*
 * Turns one line of text into one call on the harness and one line of JSON. answerTo hands the
 * line to carryOut, which takes the first word as the command's name, looks it up in COMMANDS,
 * checks that the app is in the right state and runs the handler on the words that are left.
 * Handlers report trouble by throwing, and answerTo turns that into an error reply, so a bad line
 * does not end the driver.
 */
#include "drive/Commands.h"

#include "drive/Arguments.h"
#include "drive/JsonForms.h"
#include "drive/MachineReports.h"

namespace quellory {
namespace {

/// A century: more than any script needs, and far less than the clock can hold.
constexpr double MOST_SECONDS = 3.2e9;
constexpr double FARTHEST_TAP = 1e6;

// An empty object, `{}`, rather than the null that a plain Json would give.
Json done() {
    return Json::object();
}

// Fractions are allowed and rounded to the nearest tick of Duration. `least` is 0 for a wait, but
// negative for the clock, which may be moved back.
Duration secondsFrom(Arguments& arguments, double least) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(arguments.number(least, MOST_SECONDS)));
}

DisplayObject& objectFrom(Harness& game, Arguments& arguments) {
    const std::string path = arguments.word();
    DisplayObject* object = game.find(path);
    if (object == nullptr) {
        throw std::invalid_argument("there is no '" + path + "'");
    }
    return *object;
}

/// A command without arguments or anything to tell.
template <auto action> Json plainly(Harness& game, Arguments& /*arguments*/) {
    (game.*action)();
    // Reached only if the call did not throw, so `{}` means that it was carried out.
    return done();
}

// The value is the rest of the line, read as JSON, so a text needs its quotes: `set name "a b"`
// stores a text and `set level 5` a whole number.
Json set(Harness& game, Arguments& arguments) {
    const std::string key = arguments.word();
    game.store().set(key, toStoreValue(Json::parse(arguments.rest())));
    game.store().flush();
    return done();
}

Json wait(Harness& game, Arguments& arguments) {
    game.wait(secondsFrom(arguments, 0));
    return done();
}

Json clock(Harness& game, Arguments& arguments) {
    game.moveClock(secondsFrom(arguments, -MOST_SECONDS));
    return done();
}

// The tap goes to the object's centre, not to the object itself, so whatever lies on top there may
// take it. "handled" tells whether anything did.
Json tap(Harness& game, Arguments& arguments) {
    return {{"handled", game.tapAt(Harness::centreOf(objectFrom(game, arguments)))}};
}

Json tapxy(Harness& game, Arguments& arguments) {
    // The braces make x be read before y. As arguments of a plain function call, the two could be
    // read in either order.
    const Point point{arguments.number(-FARTHEST_TAP, FARTHEST_TAP), arguments.number(-FARTHEST_TAP, FARTHEST_TAP)};
    return {{"handled", game.tapAt(point)}};
}

Json answer(Harness& game, Arguments& arguments) {
    game.answer(arguments.rest());
    return done();
}

Json get(Harness& game, Arguments& arguments) {
    return nodeOf(objectFrom(game, arguments));
}

Json tree(Harness& game, Arguments& /*arguments*/) {
    return treeOf(game.stage().root());
}

Json tappable(Harness& game, Arguments& /*arguments*/) {
    return {{"paths", game.tappable()}};
}

Json profile(Harness& game, Arguments& /*arguments*/) {
    Json keys = Json::object();
    for (const auto& [key, value] : game.store().values()) {
        keys[key] = toJson(value);
    }
    return keys;
}

Json events(Harness& game, Arguments& /*arguments*/) {
    Json list = Json::array();
    for (const EventLog::Event& event : game.events()) {
        list.push_back({{"kind", event.kind}, {"name", event.name}});
    }
    return {{"events", list}};
}

Json reels(Harness& game, Arguments& /*arguments*/) {
    return reelsOn(game.stage());
}

Json pays(Harness& /*game*/, Arguments& arguments) {
    return paysOf(arguments.word());
}

Json shot(Harness& game, Arguments& arguments) {
    game.shot(arguments.rest());
    return done();
}

// `running` means started and not yet ended. `always` has no condition, so those handlers must
// also cope with an app that has not started or has ended.
enum class When { beforeStart, running, always };

struct Command {
    std::string_view name;
    When when;
    Json (*run)(Harness&, Arguments&);
};

// A new command needs its handler above and a line here. Names must match exactly, including case.
constexpr Command COMMANDS[] = {
    {"set", When::beforeStart, set},
    {"start", When::beforeStart, plainly<&Harness::start>},
    {"wait", When::running, wait},
    {"clock", When::always, clock},
    {"tap", When::running, tap},
    {"tapxy", When::running, tapxy},
    {"back", When::running, plainly<&Harness::back>},
    {"activate", When::running, plainly<&Harness::activate>},
    {"deactivate", When::running, plainly<&Harness::deactivate>},
    {"answer", When::running, answer},
    {"get", When::always, get},
    {"tree", When::always, tree},
    {"tappable", When::always, tappable},
    {"profile", When::always, profile},
    {"events", When::always, events},
    {"reels", When::running, reels},
    {"pays", When::always, pays},
    {"shot", When::always, shot},
};

Json carryOut(const std::string& line, Harness& game) {
    Arguments arguments(line);
    const std::string name = arguments.word();
    const Command* command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == std::end(COMMANDS)) {
        throw std::invalid_argument("unknown command '" + name + "'");
    }
    // The state is checked before the handler reads its arguments, so a command that comes at the
    // wrong time gets this error even if it is also incomplete.
    if (command->when == When::beforeStart && game.started()) {
        throw std::logic_error("the app has started already");
    }
    if (command->when == When::running && (!game.started() || game.ended())) {
        throw std::logic_error("the app is not running");
    }
    return command->run(game, arguments);
}

} // namespace

std::string answerTo(const std::string& line, Harness& game) {
    Json reply;
    try {
        reply = carryOut(line, game);
    } catch (const std::exception& error) {
        // Also catches what the JSON parser and the number reader throw, since their errors derive
        // from std::exception.
        reply = {{"error", error.what()}};
    }
    constexpr int onOneLine = -1;
    // A negative indent keeps the reply on one line. Bytes that are not valid UTF-8 are replaced,
    // because by default dump would throw on them, and here that would be outside the try.
    return reply.dump(onOneLine, ' ', false, Json::error_handler_t::replace);
}

} // namespace quellory
