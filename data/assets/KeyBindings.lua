-- Keys and gamepad controls as further fingers on the controls with these object names. A control shows
-- the first of its keys. The game reads W, S, R and the comma itself, so they are never bound here.
return KeyBindings "KeyBindings" {
  presses = {
    { "Close", { "Escape", "PadB" } },
    { "Close Ad", { "Escape", "PadB" } },
    -- The hangar's questions: the answer that leaves things as they are.
    { "No", { "Escape", "PadB" } },

    { "Throttle Button", { "PadRightShoulder" } },
    { "Brake Button", { "PadLeftShoulder" } },
    { "Evade Button", { "LeftShift", "PadLeftStick" } },

    { "Gun Button", { "Space", "PadRightTrigger" } },
    { "Missile Button", { "D", "PadA", "PadLeftTrigger" } },
    { "Multi Button", { "A", "PadX" } },
    { "Super Button", { "Q", "PadY" } },
    { "Flares Button", { "F", "PadB" } },
    { "Shield Button", { "E", "PadDown" } },
    { "Target Button", { "Tab", "PadRight" } },

    { "Camera Button", { "C", "PadUp" } },
    { "Map Button", { "PadBack" } },
    { "Pause Button", { "Escape", "P", "PadStart" } },

    { "Resume", { "Escape", "P", "PadStart" } },
    { "Engage", { "Return", "PadA" } },
    { "Next", { "Return", "PadA" } },
    { "Retry", { "Return", "PadA" } },
    { "Got It", { "Return", "PadA" } },
    { "Confirm", { "Return", "PadA" } },
    { "Guide Button", { "Return", "PadA" } },
  },

  steering = {
    left = { "LeftArrow" }, right = { "RightArrow" }, up = { "UpArrow" }, down = { "DownArrow" },
    rampSeconds = 0.22,
    stick = "Joystick",
    pad = "TouchPad", padPixelsPerFrame = 17,
    -- Up climbs, as it does on the stick and the pad: the device is tilted back.
    tiltDegrees = { 55, -45 },
  },
}
