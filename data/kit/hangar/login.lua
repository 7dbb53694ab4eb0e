-- The sign-in panel, shown after a sign-out. Its children 0 to 3 are its face; 4 to 6 show a sign-in under
-- way and its success.
local ui = require "kit/ui"
local menu = require "kit/hangar/menu"

local WINDOW = { 720, 420 }

local function inside(width, height, y) return { anchor = "center", size = { width, height }, position = { 0, y } } end

local panel = ui.group "Login Panel" {
  active = false,
  Image { color = "#020610B8", blocksTouches = true },
  ui.panel "Window" (merge(inside(WINDOW[1], WINDOW[2], 0), { ui.header "Header" { text = "WHO IS FLYING?" } })),
  ui.label "Message" (merge(inside(640, 100, 56), {
    text = "Sign in with the games service to keep your progress under your name, or fly as a guest on this "
      .. "device. Either way the hangar starts afresh.",
    style = "body",
  })),
  ui.group "Credentials" (merge(inside(640, 68, -70), {
    ui.button "Guest" { text = "FLY AS GUEST", symbol = "person", anchor = "left", size = { 300, 68 },
                        onClick = menu.call "GuestLoginBtn" },
    ui.primary_button "Sign In" { text = "SIGN IN", symbol = "sports_esports", anchor = "right",
                                  size = { 300, 68 }, onClick = menu.call "GooglePlayLoginBtn" },
  })),
  ui.label "Footnote" (merge(inside(640, 20, -172), {
    text = "YOU CAN SIGN IN OR OUT LATER, IN THE SETTINGS", style = "caption",
  })),
  ui.icon "Spinner" {
    active = false, symbol = "autorenew", size = 64, color = ui.color.accent, position = { 0, -60 },
    AnimationSequence { clip = { loop = true, tracks = { { ".", "rotation.z", { { 0, 0 }, { 1, -360 } },
                                                           ease = "Linear" } } } },
  },
  ui.label "Waiting" (merge(inside(640, 40, -130), {
    active = false, text = "Waiting for the games service...", style = "body",
  })),
  ui.label "Welcome" (merge(inside(640, 44, -70), {
    active = false, text = "SIGNED IN", style = "title", color = ui.color.accent,
  })),
}

return {
  messages = { panel },
  menu = {
    login_panel = "Login Panel", googlePlayLoginLoading = "Login Panel/Spinner",
    googlePlayLoginLoadingText = "Login Panel/Waiting", loginFlashMessage = "Login Panel/Welcome",
    loginCredentialButtons = "Login Panel/Credentials",
  },
}
