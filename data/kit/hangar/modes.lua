-- The mode selection, its lock message and the survival and one-against-one panels. The level lists of
-- kit/hangar/levels join them on the "Mode Screen", which the main panel's "Play" opens.
local ui = require "kit/ui"
local motion = require "kit/motion"
local menu = require "kit/hangar/menu"
local page = require "kit/hangar/page"
local levels = require "kit/hangar/levels"
local color, faded = ui.color, ui.faded

local SCREEN = "Mode Screen"
local CARD = { 270, 392 }

local MODES = {
  { key = "Campaign", title = "CAMPAIGN", symbol = "flight_takeoff", art = { 0.05, 0.18 },
    text = "Thirty missions across five theatres, from the first patrol to the last strike." },
  { key = "Sea Offensive", title = "SEA OFFENSIVE", symbol = "directions_boat", art = { 0.3, 0.36 }, xp = 1250,
    text = "Fourteen strikes on fleets and coasts. Sink the ships before they reach you." },
  { key = "Survival", title = "SURVIVAL", symbol = "local_fire_department", art = { 0.55, 0.5 }, xp = 1500,
    text = "Fifty waves that never let up. How long can you stay in the sky?" },
  { key = "One Vs One", title = "ONE VS ONE", symbol = "gps_fixed", art = { 0.72, 0.3 }, xp = 1750,
    text = "Meet one enemy ace over open water. Only one of you flies home." },
}

local function path(...) return table.concat({ SCREEN, ... }, "/") end

-- Child 0, its child 0 and that one's child 1 make the selected mark, which the menu looks for.
local function mode_card(n, mode)
  local from, to = mode.art[1], mode.art[2]
  return object(mode.key) {
    UiRect { size = CARD },
    Image { shape = page.card, blocksTouches = true },
    Button { onClick = { call(".", "BtnMode.BtnClicked") } },
    BtnMode {
      _modeIndex = n - 1, _unlockDependeny = mode.xp and "Xp" or "None", _requiredValue = mode.xp or 0,
      _xpCnvHandler = path "XP Required", _btn = ".", _name = "Name", _description = "About",
      _cgLocked = mode.xp and "Lock" or false,
    },
    motion.pop(0.05 + 0.07 * n, 0.85),
    ui.group "Frame" {
      ui.group "Face" {
        ui.image "Art" {
          anchor = "stretch-top", height = 214, margin = { 3, 0 }, position = { 0, -3 },
          picture = "title/sky", uvRect = { from, to, 0.22, 0.42 },
          shape = { corners = { 10, 0, 0, 0 }, chamfer = true },
          ui.image "Shade" { shape = { paint = "#0A142600", paintTo = "#0A1426E0" } },
          ui.image "Halo" { anchor = "center", size = 132, position = { 0, 6 },
                            shape = { round = true, paint = faded(color.ink, 0.55), outline = 2,
                                      outlineColor = faded(color.accent, 0.8), glow = 16,
                                      glowColor = faded(color.accent, 0.3) } },
          ui.icon "Symbol" { symbol = mode.symbol, color = color.accent, size = 76, position = { 0, 6 } },
        },
        ui.image "Selected" { active = false, margin = -3, shape = merge(ui.shape.selected, { paint = "#FFFFFF00",
                                                                                        paintTo = "#FFFFFF00" }) },
      },
    },
    ui.label "Name" { text = mode.title, style = "heading", fontSize = 24, anchor = "stretch-top", height = 34,
                      position = { 0, -228 }, margin = { 18, 0 } },
    ui.rule "Rule" { anchor = "stretch-top", position = { 0, -266 }, margin = { 60, 0 }, color = color.accent },
    ui.label "About" { text = mode.text, style = "body", fontSize = 16, color = color.muted, anchor = "stretch",
                       margin = { 20, 18, 20, 280 } },
    mode.xp and ui.group "Lock" {
      CanvasGroup {},
      ui.image "Cover" { shape = merge(ui.shape.card, { paint = "#050B1860", paintTo = "#050B18D8" }),
                         blocksTouches = true },
      ui.image "Seal" { anchor = "center", size = 132, position = { 0, 92 },
                        shape = { round = true, paint = "#0A1426F4", outline = 2, outlineColor = color.muted } },
      ui.icon "Dim Symbol" { symbol = mode.symbol, color = faded(color.muted, 0.55), size = 70, position = { 0, 92 } },
      ui.image "Padlock Disc" { anchor = "center", size = 48, position = { 44, 50 },
                                shape = { round = true, paint = color.accent, glow = 8, glowColor = "#00000080" },
                                ui.icon "Padlock" { symbol = "lock", color = color.ink, size = 28 } },
      ui.image "Plate" { anchor = "stretch-bottom", height = 112, margin = { 3, 3 },
                         shape = { paint = "#07101EF8", paintTo = "#050B18FC" } },
      ui.label "Need" { text = ("<color=#FBE25D>%d</color> XP"):format(mode.xp), style = "number",
                        fontSize = 30, color = color.text, anchor = "bottom", position = { 0, 58 },
                        size = { 230, 40 } },
      ui.label "Or" { text = "OR WATCH AN AD", style = "caption", anchor = "bottom", position = { 0, 30 },
                      size = { 230, 22 } },
    } or false,
  }
end

local function mode_selection()
  local cards = { spacing = 22, align = "center" }
  for n, mode in ipairs(MODES) do cards[n] = mode_card(n, mode) end
  return ui.group "Mode Selection" {
    page.shade(),
    page.back("Back", { menu.switch(SCREEN, "Main Panel"), menu.call "OnClickBack_ModeSelection" }),
    page.title("SELECT MODE", "SORTIE"),
    ui.row "Modes" (merge(cards, { anchor = "center", size = { 4 * CARD[1] + 3 * 22, CARD[2] },
                                   position = { 0, -14 } })),
  }
end

local function lock_message()
  local close = call(path "XP Required", "SetActive", false)
  return ui.dialog "XP Required" {
    active = false, title = "MODE LOCKED", window = { 700, 440 }, onClose = close,
    ui.image "Halo" {
      anchor = "top", size = 96,
      shape = { round = true, paint = faded(color.accent, 0.12), outline = 2, outlineColor = color.accent,
                glow = 14, glowColor = faded(color.accent, 0.25) },
      ui.icon "Symbol" { symbol = "lock", color = color.accent, size = 54 },
    },
    ui.label "Requirement" { text = "PLAYER XP REQUIRED", style = "heading", fontSize = 26,
                             anchor = "stretch-top", height = 40, position = { 0, -110 } },
    ui.label "Offer" { text = "Earn it in the campaign, or watch a short ad to open the mode now.",
                       style = "body", fontSize = 19, color = color.muted, anchor = "stretch-top", height = 30,
                       position = { 0, -156 } },
    ui.button "Not Now" { text = "NOT NOW", anchor = "bottom", position = { -150, 0 }, onClick = close },
    ui.primary_button "Unlock By Ad" { text = "WATCH AD", symbol = "play_circle", anchor = "bottom",
                                   position = { 150, 0 },
                                   onClick = menu.call "WatchAdToUnlockMode" },
  } { XpCnvHandler { _soRanks = "SO_Ranks", _txtXpRequired = path("XP Required", "Requirement") } }
end

local function record(name, caption, symbol)
  return ui.image(name) {
    shape = page.card, size = { 250, 118 },
    ui.icon "Icon" { symbol = symbol, color = color.accent, anchor = "top-left", position = { 18, -18 }, size = 34 },
    ui.label "Caption" { text = caption, style = "caption", align = "left", anchor = "top-left",
                         position = { 62, -24 }, size = { 176, 24 } },
    ui.label "Value" { text = "0", style = "number", fontSize = 40, color = color.text, align = "left",
                       anchor = "bottom-left", position = { 20, 14 }, size = { 214, 50 } },
  }
end

local function survival()
  return page.page("Survival Panel", "Mode Selection", "SURVIVAL", "FIFTY WAVES") {
    ui.panel "Briefing" {
      anchor = "left", position = { 60, -30 }, size = { 560, 430 }, motion.slide("x", -120, 60),
      ui.label "Goal" { text = "HOLD THE SKY", style = "title", align = "left", anchor = "stretch-top",
                        height = 40, position = { 0, -30 }, margin = { 32, 0 } },
      ui.label "About" {
        text = "Enemy fighters come in waves, each stronger than the last. Every kill pays cash and "
          .. "experience; the run ends when you go down.",
        style = "body", color = color.muted, align = "left", anchor = "stretch-top", height = 120,
        position = { 0, -84 }, margin = { 32, 0 },
      },
      ui.primary_button "Start Survival" { text = "TAKE OFF", symbol = "flight_takeoff", anchor = "bottom",
                                           position = { 0, 36 }, size = { 300, 72 },
                                           onClick = menu.call "OnClickedSurvivalStartBtn" },
    },
    ui.grid "Records" {
      anchor = "right", position = { -60, -30 }, size = { 516, 252 }, cell = { 250, 118 }, columns = 2,
      spacing = 16,
      record("Personal Best", "PERSONAL BEST", "emoji_events"),
      record("Last Wave", "LAST WAVE", "history"),
      record("Total Kills", "TOTAL KILLS", "gps_fixed"),
      record("Total XP", "EXPERIENCE", "military_tech"),
    },
  }
end

local function pilot_card(name, caption, tint, symbol)
  return ui.panel(name) {
    size = { 360, 300 },
    ui.image "Halo" { anchor = "top", position = { 0, -34 }, size = 150,
                      shape = { round = true, paint = faded(tint, 0.14), outline = 2, outlineColor = tint, glow = 18,
                                glowColor = faded(tint, 0.3) } },
    ui.icon "Symbol" { symbol = symbol, color = tint, anchor = "top", position = { 0, -64 }, size = 90 },
    ui.label "Caption" { text = caption, style = "caption", anchor = "bottom", position = { 0, 72 },
                         size = { 320, 24 } },
  }
end

local function one_vs_one()
  return page.page("One Vs One Panel", "Mode Selection", "ONE VS ONE", "DUEL") {
    ui.row "Pilots" {
      anchor = "center", position = { 0, 40 }, size = { 960, 300 }, spacing = 0, align = "center",
      pilot_card("You", "YOU", color.ally, "flight"),
      ui.label "Versus" { text = "VS", style = "display", color = color.accent, size = { 240, 90 } },
      pilot_card("Opponent", "ENEMY ACE", color.threat, "radar"),
    },
    ui.label "Opponent Name" { text = "OPPONENT :  <color=#51ABE1>...</color>", style = "title",
                               anchor = "center", position = { 0, -160 }, size = { 900, 44 } },
    ui.group "Start" {
      anchor = "bottom", position = { 0, 84 }, size = { 320, 76 },
      CanvasGroup {},
      ui.primary_button "Start Duel" { text = "FIGHT", symbol = "flight_takeoff", size = { 320, 76 },
                                       onClick = menu.call "OneVsOneBtnClicked" },
    },
  }
end

local function screen()
  return ui.group(SCREEN) {
    active = false,
    mode_selection(),
    levels.panels(),
    survival(),
    one_vs_one(),
    -- The menu shows this layer with the lock message and hides it with the message.
    ui.group "Mode Messages" { lock_message() },
  }
end

local function lock(n) return ref(path("Mode Selection", "Modes", MODES[n].key, "Lock"), "CanvasGroup") end
local function text(...) return ref(path(...), "Text") end

local fields = {
  _seaModeRequiredXP = MODES[2].xp, _survivalModeRequiredXP = MODES[3].xp, _oneVsOneModeRequiredXP = MODES[4].xp,
  levelAndModeSelectionCanvas = SCREEN,
  screenSpaceCanvas = path "Mode Messages",
  modeSelectionPanel = path "Mode Selection",
  xpRequiredPanel = path "XP Required",
  modeBtns = {
    path("Modes", "Campaign"), path("Modes", "Sea Offensive"), path("Modes", "Survival"), path("Modes", "One Vs One"),
  },
  _modeNames = { "Campaign", "SeaOffensive", "Survival", "OneVsOne" },
  Mode_panels = {
    path "Campaign Levels", path "Sea Offensive Levels", path "Survival Panel", path "One Vs One Panel",
  },
  campaignLevelSelectionPanel = path "Campaign Levels",
  seaOffensiveLevelSelectionPanel = path "Sea Offensive Levels",
  survivalLevelSelectionPanel = path "Survival Panel",
  _cgSeaModeLocked = lock(2), _cgSurvivalModeLocked = lock(3), _cgOneVsOneModeLocked = lock(4),
  totalKills_text = text("Survival Panel", "Total Kills", "Value"),
  totalXP_text = text("Survival Panel", "Total XP", "Value"),
  personalBest_text = text("Survival Panel", "Personal Best", "Value"),
  lastWave_text = text("Survival Panel", "Last Wave", "Value"),
  _clsOneVsOneMode = {
    Txt_EnemyName = text("One Vs One Panel", "Opponent Name"),
    CgBtnStart = ref(path("One Vs One Panel", "Start"), "CanvasGroup"),
  },
}

-- "Play" shows the jets; the missions are a step nearer, over it.
local missions = override "Main Panel" {
  ui.button "Missions" { text = "MISSIONS", symbol = "military_tech", anchor = "bottom-right",
                         position = { -24, 120 }, size = { 300, 64 },
                         onClick = { menu.hide "Main Panel", menu.call "OnClickBattle" } },
}

return {
  screen = { screen() },
  menu = merge(fields, levels.menu),
  wiring = { { missions } },
}
