-- Keys and gamepad controls as further fingers on the controls with these object names. A control shows
-- the first of its keys. The game reads W, S, R and the comma itself, so they are never bound here.
return KeyBindings "KeyBindings" {
  presses = {
    { "Close", { "Escape", "PadB" } },
    { "Close Ad", { "Escape", "PadB" } },
  },

  steering = {
    left = { "LeftArrow" }, right = { "RightArrow" }, up = { "UpArrow" }, down = { "DownArrow" },
    stick = "Joystick",
    pad = "TouchPad",
  },
}
