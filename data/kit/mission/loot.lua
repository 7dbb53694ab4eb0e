-- The loot chest after a pass: a screen over the results, with the chest seen through a camera of its own
-- on a stage far below the world, and the slots that its cards fly to.
local ui = require "kit/ui"
local loot = {}

local STAGE = { 0, -20000, 0 }
local SLOTS = { "card_bronze", "card_silver", "card_gold" }
local SLOT_X = { -190, 0, 190 }
local SYSTEM = "/Loot/Reveal"

-- A slow endless turn, for rays behind a prize.
local function turning(seconds)
  return AnimationSequence {
    realTime = true, clip = { loop = true, tracks = { { ".", "rotation.z", { { 0, 0 }, { seconds, -360 } } } } },
  }
end
loot.turning = turning

local function slot(n)
  return ui.image("Slot " .. n) {
    anchor = "bottom", position = { SLOT_X[n], 56 }, size = { 150, 200 },
    shape = ui.cut(12, { paint = "#050D1CF0", outline = 1.5, outlineColor = ui.faded(ui.color.edge, 0.45) }),
    ui.icon "Mark" { symbol = "help", color = ui.faded(ui.color.edge, 0.35), size = 48 },
  }
end

local function slots()
  local list = {}
  for n = 1, #SLOTS do list[n] = slot(n) end
  return list
end

function loot.stage()
  return object "Loot Stage" {
    active = false, position = STAGE,
    object "Chest" {
      model = "props/Chest", layer = "Loot", rotation = { 0, -24, 0 },
      TreasureChestAnimator { lidTransform = "Lid", lidRigidbody = "Lid", _cardRevealSystem = SYSTEM,
                              dropHeight = 4, dropDuration = 0.8 },
      override "Lid" { RigidBody { kinematic = true, mass = 1 } },
    },
    object "Loot Camera" {
      position = { 0, 1.35, 3.3 }, rotation = { 16, 180, 0 },
      Camera { layers = "Loot", background = "Color", backgroundColor = "#00000000", fieldOfView = 40,
               target = "Loot Picture" },
    },
  }
end

function loot.screen()
  local function system(operation) return call(SYSTEM, "CardRevealSystem." .. operation) end
  return ui.screen "Loot" {
    order = 62, active = false,
    CanvasGroup {},
    CanvasFadeController { targetGroup = ".", confirmButton = "Close Chest", fadeDuration = 0.4 },
    ui.backdrop "Loot Backdrop" { opacity = 0.93 },
    ui.image "Rays" { anchor = "center", position = { 0, 60 }, size = 620, picture = "rewards/rays",
                      color = "#FFFFFFB0", turning(40) },
    ui.image "Chest View" { anchor = "center", position = { 0, 60 }, size = { 560, 420 },
                            picture = "Loot Picture" },
    ui.label "Title" { anchor = "top", position = { 0, -26 }, size = { 700, 56 }, text = "SUPPLY CRATE",
                       style = "display", fontSize = 44, color = ui.color.accent },
    ui.label "Remaining" { anchor = "top", position = { 0, -84 }, size = { 500, 30 }, style = "caption",
                           fontSize = 18, text = "ITEMS REMAINING: 00" },
    slots(),
    ui.label "Hint" { anchor = "bottom-left", position = { 36, 52 }, size = { 300, 40 }, style = "caption",
                      fontSize = 16, align = "left", text = "TAP ANYWHERE FOR THE NEXT CARD" },
    object "Spawn Point" { UiRect { anchor = "center", position = { 0, 40 }, size = 10 } },
    object "Hover Point" { UiRect { anchor = "center", position = { 0, 90 }, size = 10 } },
    ui.primary_button "Open Chest" { text = "OPEN", symbol = "lock_open", anchor = "bottom-right",
                                     position = { -36, 36 }, width = 220, active = false,
                                     onClick = system "OnChestOpenButtonPressed",
                                     EnableHandler { calls = call("/Loot/Hint", "SetActive", true) } },
    -- Once CONTINUE is offered, the hint that tells of more cards goes.
    ui.primary_button "Close Chest" { text = "CONTINUE", symbol = "check", anchor = "bottom-right",
                                      position = { -36, 36 }, width = 240, active = false,
                                      onClick = system "DeactiveLootBox",
                                      EnableHandler { calls = call("/Loot/Hint", "SetActive", false) } },
    ui.image "Input Blocker" { margin = -2, color = ui.color.clear, CanvasGroup { alpha = 0,
                                                                                 blocksTouches = false } },
    object "Reveal" {
      CardRevealSystem {
        _relevantGos = { { Go = "/Loot", Activate = true }, { Go = "/Loot Stage", Activate = true } },
        _btnOpenChestGo = "/Loot/Open Chest", _btnCloseChestGo = "/Loot/Close Chest",
        _cardTemplate = template "rewards/Card", spawnPoint = "/Loot/Spawn Point", hoverPoint = "/Loot/Hover Point",
        _cardSlots = { { "/Loot/Slot 1", "rewards/card_bronze" }, { "/Loot/Slot 2", "rewards/card_silver" },
                       { "/Loot/Slot 3", "rewards/card_gold" } },
        inputBlocker = "/Loot/Input Blocker", _txtCardsRemaining = "/Loot/Remaining",
        _treasureChestAnimator = "/Loot Stage/Chest",
      },
    },
  }
end

-- The manager's fields for the chests of a mode's levels, which name them as `chest`.
function loot.manager_fields(levels)
  local entries = {}
  for number, level in ipairs(levels) do
    if level.chest then entries[#entries + 1] = { LevelId = number, SoChest = level.chest } end
  end
  return { _cardRevealSystem = SYSTEM, _chestLevels = entries }
end

return loot
