/*
 * Gives scripts control over simulated time, input, connection, focus, calendar and stored
 * preferences. Each handler reads its arguments by position, acts on the playthrough or its
 * headless platform, and returns nil when it has nothing to report. Keys, tilt and background
 * changes are posted as events and run no frame themselves, whereas the network flag, the calendar
 * and the preferences are written directly.
 */
#include <cmath>

#include "drive/Commands.h"
#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "platform/headless/SimulatedCalendar.h"

namespace zelmar {
namespace {

Value Wait(Playthrough& game, const Arguments& arguments) {
  game.RunSeconds(arguments[0].AsNumber());
  return {};
}

Value Clock(Playthrough&, const Arguments&) { return Time::PreciseRealNow(); }

Value Restart(Playthrough& game, const Arguments&) {
  game.Restart();
  return {};
}

Value Errors(Playthrough& game, const Arguments&) { return ToValue(game.Errors()); }

Value SetKey(Playthrough& game, const Arguments& arguments) {
  const std::optional<Key> key = KeyNamed(arguments.Text(0));
  // This has to throw, because the next line dereferences the key.
  if (!key) arguments[0].ThrowExpected("the name of a key");
  game.GetPlatform().Post(KeyEvent{*key, arguments[1].AsBool()});
  return {};
}

Value Tilt(Playthrough& game, const Arguments& arguments) {
  game.GetPlatform().Post(
      TiltEvent{{arguments[0].AsFloat(), arguments[1].AsFloat(), arguments[2].AsFloat()}});
  return {};
}

Value Network(Playthrough& game, const Arguments& arguments) {
  game.GetPlatform().GetDevice().Facts().reachable = arguments[0].AsBool();
  return {};
}

Value Background(Playthrough& game, const Arguments& arguments) {
  // The focus flag is the opposite of the argument: background(true) posts the loss of focus and
  // then the move to the background, and background(false) posts the gain of focus and then the
  // return.
  game.GetPlatform().Post(FocusEvent{!arguments[0].AsBool()});
  game.GetPlatform().Post(BackgroundEvent{arguments[0].AsBool()});
  return {};
}

Value MoveCalendar(Playthrough& game, const Arguments& arguments) {
  SimulatedCalendar& calendar = game.GetPlatform().GetCalendar();
  // Shifts from the present reading, so calls add up: 1.5 and then -0.5 move the calendar one hour
  // on in all. The product is rounded to a whole tick.
  calendar.SetUtcTicks(calendar.UtcTicks() + std::llround(arguments[0].AsNumber() * kTicksPerHour));
  return {};
}

Value Pref(Playthrough& game, const Arguments& arguments) {
  const PreferenceStore::Value* stored = game.GetPlatform().Preferences().Find(arguments.Text(0));
  // A preference is stored as one of several types, and the visitor wraps whichever it holds. A
  // missing key gives nil, which a script can tell from a stored zero.
  return stored ? std::visit([](const auto& value) { return Value(value); }, *stored) : Value();
}

Value SetPref(Playthrough& game, const Arguments& arguments) {
  PreferenceStore& store = game.GetPlatform().Preferences();
  const std::string key = arguments.Text(0);
  const Value value = arguments[1];
  if (value.IsNil()) {
    store.Delete(key);
  } else if (value.If<std::int64_t>()) {
    store.SetInt(key, FromValue<int>(value));
  } else if (value.IsNumber()) {
    store.SetFloat(key, value.AsFloat());
  } else {
    store.SetString(key, value.AsText());
  }
  return {};
}

}  // namespace

std::vector<Command> DeviceCommands() {
  // The text before the bracket becomes the function's name in Lua. An entry that gives no reach
  // counts as something a player could do.
  return {
      {"wait(seconds)", "runs frames, at least one; wait_until(condition, seconds) fails on time-out", Wait},
      {"clock()", "the simulated real seconds since the game started", Clock},
      {"restart()", "quits and starts the game again on the same profile", Restart},
      {"errors()", "the exceptions caught and errors logged", Errors},
      {"key(name, down)", "presses or releases a key or gamepad button", SetKey},
      {"tilt(x, y, z)", "sets the pull of gravity on the device", Tilt},
      {"network(on)", "connects or disconnects the device", Network},
      {"background(on)", "sends the game to the background or brings it back", Background},
      {"move_calendar(hours)", "moves the device's date and time on, or back when negative", MoveCalendar},
      {"pref(key)", "a stored preference, or nil", Pref},
      {"set_pref(key, value)", "stores a preference; nil deletes it", SetPref, Reach::Cheat},
  };
}

}  // namespace zelmar
