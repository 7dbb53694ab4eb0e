/*
 * Translates SDL's key and button codes into the game's keys. Both overloads of KeyOf search a
 * table of runs through Find, which adds the code's distance from the start of its run to the
 * run's first key. The tables therefore depend on the order of the Key values: a value inserted
 * inside a run would shift the keys after it.
 */
#include "platform/sdl/SdlKeys.h"

#include <span>

namespace zelmar {
namespace {

/// Codes that follow each other in the same order on both sides.
struct KeyRun {
  int first;
  Key key;
  int count = 1;
};

// Zero has a row to itself because SDL numbers it after nine. Two codes may lead to one key, as
// both Enter keys do.
constexpr KeyRun kKeyboard[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_1, Key::Digit1, 9},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},
};

// The gap between the first two runs is SDL's guide button, which comes out as Key::None.
constexpr KeyRun kGamepad[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadA, 5},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart, 5},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp, 4},
};

// SDL_SCANCODE_C lies 2 past SDL_SCANCODE_A, within the run of 26, and gives Key::A + 2. Codes
// below a run's start, negative ones included, fail the first test.
Key Find(std::span<const KeyRun> runs, int code) {
  for (const KeyRun& run : runs) {
    const int offset = code - run.first;
    if (offset >= 0 && offset < run.count) return static_cast<Key>(static_cast<int>(run.key) + offset);
  }
  return Key::None;
}

}  // namespace

Key KeyOf(SDL_Scancode scancode) { return Find(kKeyboard, scancode); }

Key KeyOf(SDL_GameControllerButton button) { return Find(kGamepad, button); }

}  // namespace zelmar
