-- The guided first choice of a jet: on a first start the hangar leads the new pilot from a welcome, through
-- PLAY and FLY, to the training flight, with a hand that points at each step's control. Each step ends
-- when its control reports the step's event (assets/guide.lua); the last starts the training flight.
local ui = require "kit/ui"
local motion = require "kit/motion"
local menu = require "kit/hangar/menu"
local color, faded = ui.color, ui.faded

local GUIDE = "/Menu Screen/Guided Selection"

local function guide(operation, ...) return call(GUIDE, "UiTutorialAirplaneSelection." .. operation, ...) end
local function complete(event) return guide("CurrentStepCompleted", asset(event)) end
-- The hand goes to the target's pivot, which for these buttons is their lower right corner, and then by the offset.
local function point_at(path, offset)
  return { menu.call("_jetSelectHandTarget", ref(path)), menu.call("_jetSelectHandTargetOffset", offset) }
end
local BELOW = { -20, -30, 0 }
local ON_THE_END = { -60, 34, 0 }

local function card(name, o)
  return ui.panel(name) {
    anchor = o.anchor or "top", position = o.position or { 0, -130 }, size = { 520, o.button and 190 or 128 },
    CanvasGroup {},
    ui.image "Badge" {
      anchor = "top-left", position = { 22, -22 }, size = 56,
      shape = { round = true, paint = faded(color.accent, 0.22), outline = 2, outlineColor = color.accent },
      ui.icon "Symbol" { symbol = o.symbol, color = color.accent, size = 32 },
    },
    ui.label "Title" { text = o.title, style = "title", fontSize = 24, align = "left", anchor = "top-left",
                       position = { 96, -18 }, size = { 400, 34 } },
    ui.label "Text" { text = o.text, style = "body", fontSize = 18, align = "top-left", anchor = "top-left",
                      position = { 96, -56 }, size = { 400, 60 } },
    o.button and ui.primary_button "Guide Button" {
      text = o.button, symbol = o.button_symbol, anchor = "bottom-right", position = { -20, 18 },
      size = { 280, 60 }, fontSize = 20, key = true, onClick = complete(o.event),
    } or false,
  }
end

-- A card that holds the player's attention: the rest of the hangar waits behind a dimmed backdrop. It stands
-- over the jet, which stays in view.
local function modal(name, o)
  return ui.group(name) {
    CanvasGroup {},
    ui.backdrop "Backdrop" { opacity = 0.45 },
    card("Card", merge(o, { anchor = "top", position = { 0, -112 } })),
  }
end

local function hand()
  return ui.group "Hand" {
    anchor = "bottom-left", pivot = 0.5, size = 72, ignoreLayout = true,
    ui.group "Finger" {
      AnimationSequence {
        realTime = true,
        clip = { loop = true, tracks = {
          { ".", "UiRect.position", { { 0, { 0, 0 } }, { 0.45, { 10, -10 }, "InOutSine" }, { 0.9, { 0, 0 }, "InOutSine" } } },
        } },
      },
      ui.icon "Glow" { symbol = "touch_app", size = 80, color = "#00000080", position = { 3, -3 } },
      ui.icon "Icon" { symbol = "touch_app", size = 72, color = color.accent },
    },
  }
end

local WELCOME = "Welcome"
local OPEN = "Open Jets Card"
local CHOOSE = "Choose Card"
local TRAIN = "Training"

local function step(name, cg, event, target, offset, extra, after)
  return {
    Name = name, SoEvent = asset(event),
    ToProcess = { guide("ShowStep", ref(cg)), point_at(target, offset), extra or {} },
    OnComplete = { guide("HideStepCg", ref(cg)), after or {} },
  }
end

-- FLY leads on to the missions; the guided first choice goes back aboard and on to the training instead.
local BACK_FROM_THE_MODES = {
  menu.hide "/Menu Screen/Mode Screen", menu.call "OnClickBack_ModeSelection", menu.show "/Menu Screen/Main Panel",
}

-- Controls that would lead away from the guided road.
local ASIDE = {
  "/Menu Screen/Main Panel/Armoury", "/Menu Screen/Main Panel/Settings", "/Menu Screen/Main Panel/Rate",
  "/Menu Screen/Main Panel/Quit", "/Menu Screen/Wallet/Cash", "/Menu Screen/Main Panel/Reward Buttons",
  "/Menu Screen/Jet Selection/Back", "/Menu Screen/Main Panel/Missions", "/Menu Screen/Main Panel/Leaderboards",
}

local function aside(shown)
  local calls = {}
  for i, path in ipairs(ASIDE) do calls[i] = call(path, "SetActive", shown) end
  return calls
end

-- Always active, so that it can decide at the start whether to show its "Guide".
local selection = ui.group "Guided Selection" {
  UiTutorialAirplaneSelection {
    _ui = { CgSteps = { "Guide/" .. WELCOME, "Guide/" .. OPEN, "Guide/" .. CHOOSE, "Guide/" .. TRAIN } },
    _steps = {
      step("Welcome", WELCOME, "Guide Welcome", WELCOME .. "/Card/Guide Button", BELOW),
      step("Open the jets", OPEN, "Guide Jets Opened", "/Menu Screen/Main Panel/Play", ON_THE_END),
      step("Choose the jet", CHOOSE, "Guide Jet Chosen", "/Menu Screen/Jet Selection/Fly", ON_THE_END,
           guide("SelectJet", 0), BACK_FROM_THE_MODES),
      step("Start training", TRAIN, "Guide Training", TRAIN .. "/Card/Guide Button", BELOW),
    },
    _onTutorialPlaneSelectionEnabled = { call("Guide", "SetActive", true), aside(false),
                                         guide "LoadInterstitialAd_TutorialJetSelection" },
    _onAllStepsEnd = guide "StartTutorialLevel",
  },
  ui.group "Guide" {
  active = false,
  modal(WELCOME, {
    symbol = "waving_hand", title = "WELCOME ABOARD", button = "LET'S GO", button_symbol = "arrow_forward",
    event = "Guide Welcome",
    text = "You are the newest pilot on this carrier. Let's find you a jet.",
  }),
  card(OPEN, {
    symbol = "flight", title = "YOUR JETS", anchor = "bottom-right", position = { -24, 196 },
    text = "Tap PLAY to see the jets on the deck.",
  }) { CanvasGroup {} },
  card(CHOOSE, {
    symbol = "verified", title = "YOUR FIRST JET", anchor = "bottom-right", position = { -24, 196 },
    text = "This one is yours. Tap FLY to take it.",
  }) { CanvasGroup {} },
  modal(TRAIN, {
    symbol = "school", title = "FLIGHT SCHOOL", button = "START TRAINING", button_symbol = "flight_takeoff",
    event = "Guide Training",
    text = "Before your first mission, a short training flight teaches you to fly and fight.",
  }),
  hand(),
  },
}

return {
  screen = { selection },
  menu = { _imgTutorialJetSelectHand = "Guided Selection/Guide/Hand" },
  wiring = {
    {
      override "Main Panel" {
        override "Play" { Button { onClick = { menu.call "OnClickPlay", complete "Guide Jets Opened" } } },
      },
      override "Jet Selection" {
        override "Fly" {
          Button { onClick = { menu.call "OnClickNext", menu.call "OnClickBattle", complete "Guide Jet Chosen" } },
        },
      },
    },
  },
}
