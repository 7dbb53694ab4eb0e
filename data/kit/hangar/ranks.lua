-- The rank screen: the ten rank rewards along the experience track, a preview of a reward and the pop-up
-- that hands one over. The pilot card of the main panel shows the rank itself, and opens this screen.
local ui = require "kit/ui"
local menu = require "kit/hangar/menu"
local motion = require "kit/motion"
local page = require "kit/hangar/page"
local color, faded = ui.color, ui.faded
local ranks = {}

local SCREEN = "Rank Screen"
local BADGES = 10
local TRACK_WIDTH, ENTRY = 1160, { 104, 150 }
-- The rewards of the ten ranks: what the entry pictures and how much it gives.
local REWARDS = {
  { "controls/missile", "50" }, { "controls/salvo", "50" }, { "controls/missile", "100" },
  { "controls/salvo", "100" }, { "paid", "25K" }, { "paid", "50K" }, { "paid", "75K" }, { "paid", "100K" },
  { "paid", "200K" }, { "paid", "500K" },
}

local function path(...) return table.concat({ SCREEN, ... }, "/") end

local function prize_picture(name, what, size, options)
  if what == "paid" then
    return ui.icon(name)(merge({ symbol = "paid", color = color.accent, size = size }, options))
  end
  return ui.image(name)(merge({ picture = what, size = size, preserveAspect = true }, options))
end

-- Ten badges on top of each other, of which the widget shows one.
function ranks.badges(name, options)
  local group = merge({}, options)
  for n = 1, BADGES do
    group[n] = ui.image("Rank " .. n) { active = false, picture = "ranks/" .. n, preserveAspect = true }
  end
  return ui.group(name)(group)
end

-- The marks of an entry are the children of its first child, by place.
local function reward_entry(n)
  local picture, amount = table.unpack(REWARDS[n])
  return object("Reward " .. n) {
    UiRect { size = ENTRY },
    Image { shape = page.card, blocksTouches = true },
    Button { onClick = { call("/Hangar", "XpSystem.OnClickedButton", n - 1) }, interactable = false },
    ui.group "Marks" {
      ui.image "Claimable" {
        active = false, margin = -4,
        shape = merge(ui.shape.selected, { paint = "#FBE25D30", paintTo = "#FBE25D08", glow = 16 }),
        ui.badge "Claim" { text = "CLAIM", anchor = "top", position = { 0, 12 }, width = 78 },
      },
      prize_picture("Prize", picture, 58, { anchor = "top", position = { 0, -22 } }),
      ui.group "Claimed" {
        active = false,
        ui.image "Dim" { shape = merge(ui.shape.card, { paint = "#050B1890", paintTo = "#050B1890" }) },
        ui.icon "Tick" { symbol = "check_circle", color = color.hud, anchor = "top", position = { 0, -26 },
                         size = 50 },
      },
      ui.label "Amount" { text = "+" .. amount, style = "number", fontSize = 22, anchor = "bottom",
                          position = { 0, 40 }, size = { 96, 28 } },
      ui.label "Rank" { text = "RANK " .. n, style = "caption", anchor = "bottom", position = { 0, 14 },
                        size = { 96, 20 } },
      ui.group "Locked Cover" {
        active = false,
        ui.image "Cover" { shape = merge(ui.shape.card, { paint = "#050B18C0", paintTo = "#050B18E8" }) },
        ui.icon "Padlock" { symbol = "lock", color = color.muted, anchor = "top", position = { 0, -34 }, size = 34 },
      },
    },
  }
end

-- Child 4 holds the texts, and the last child is never hidden.
local function preview()
  return ui.image "Reward Preview" {
    anchor = "top", position = { 0, -112 }, size = { 1160, 250 }, shape = ui.shape.panel,
    prize_picture("Cash", "paid", 104, { anchor = "left", position = { 48, 0 }, active = false }),
    prize_picture("Multi Missiles", "controls/salvo", 112, { anchor = "left", position = { 44, 0 }, active = false }),
    prize_picture("Single Missiles", "controls/missile", 112, { anchor = "left", position = { 44, 0 },
                                                               active = false }),
    ui.image "Glow" { active = false },
    ui.group "Texts" {
      active = false, margin = { 236, 30, 34, 62 },
      ui.label "Type" { text = "", style = "title", color = color.accent, align = "left", anchor = "stretch-top",
                        height = 40 },
      ui.label "Description" { text = "", style = "body", fontSize = 19, align = "top-left", anchor = "stretch",
                               margin = { 0, 0, 0, 56 } },
    },
    ui.group "Frame" {
      ui.image "Ring" { anchor = "left", position = { 28, 0 }, size = 150,
                        shape = { round = true, paint = ui.faded(color.accent, 0.06), outline = 2,
                                  outlineColor = ui.faded(color.accent, 0.7), glow = 14,
                                  glowColor = ui.faded(color.accent, 0.2) } },
      ui.label "Caption" { text = "RANK REWARD", style = "caption", align = "left", anchor = "top-left",
                           position = { 238, -26 }, size = { 300, 22 } },
      ui.label "Hint" { text = "EACH RANK BRINGS A REWARD: TAP A GLOWING ONE TO CLAIM IT", style = "caption",
                        color = color.accent, align = "left", anchor = "bottom-left", position = { 238, 24 },
                        size = { 800, 22 } },
    },
  }
end

-- The first child's children 0 and 1 always show; 2, 3 and 4 are the amounts of cash, multi and single
-- missiles, each with its caption.
local function popup()
  local close = menu.hide "Reward Claimed"
  local function amount(name, what, kind)
    return ui.group(name) {
      active = false, anchor = "center", size = { 440, 150 }, position = { 0, 6 },
      ui.label "Amount" { text = "+0", style = "display", fontSize = 54, color = color.accent, anchor = "right",
                          position = { 0, 14 }, size = { 250, 70 } },
      ui.label "Kind" { text = kind, style = "caption", fontSize = 16, anchor = "right", position = { 0, -34 },
                        size = { 250, 24 } },
      ui.image "Halo" { anchor = "left", position = { 10, 0 }, size = 140,
                        shape = { round = true, paint = faded(color.accent, 0.08), outline = 2,
                                  outlineColor = faded(color.accent, 0.7), glow = 16,
                                  glowColor = faded(color.accent, 0.25) } },
      prize_picture("Picture", what, 96, { anchor = "left", position = { 32, 0 } }),
    }
  end
  return object "Reward Claimed" {
    active = false,
    UiRect { anchor = "stretch", margin = -2 },
    Image { color = faded("#020610", 0.78), blocksTouches = true },
    ui.image "Window" {
      size = { 600, 380 }, shape = ui.shape.panel, blocksTouches = true, motion.pop(0, 0.7),
      ui.label "Title" { text = "REWARD CLAIMED", style = "title", anchor = "top", position = { 0, -30 },
                         size = { 520, 44 } },
      ui.primary_button "Collect" { text = "COLLECT", anchor = "bottom", position = { 0, 30 }, onClick = close },
      amount("Cash", "paid", "CASH"),
      amount("Multi Missiles", "controls/salvo", "MULTI MISSILES"),
      amount("Single Missiles", "controls/missile", "SINGLE MISSILES"),
    },
  }
end

local function track()
  local entries = { spacing = (TRACK_WIDTH - 10 * ENTRY[1]) / 9 }
  for n = 1, 10 do entries[n] = reward_entry(n) end
  return ui.group "Reward Track" {
    anchor = "bottom", position = { 0, 76 }, size = { TRACK_WIDTH, ENTRY[2] + 40 },
    ui.bar "Experience Track" { anchor = "stretch-bottom", height = 12, value = 0, maxValue = 100000 },
    ui.row "Rewards" (merge(entries, { anchor = "stretch-top", height = ENTRY[2] })),
  }
end

local function screen()
  return ui.group(SCREEN) {
    active = false,
    page.shade(),
    page.back("Back", menu.switch(SCREEN, "Main Panel")),
    page.title("RANK REWARDS", "PROMOTIONS"),
    preview(),
    track(),
  }
end

local function paths(count, make)
  local list = {}
  for n = 1, count do list[n] = make(n) end
  return list
end

return merge(ranks, {
  screen = { screen() },
  messages = { popup() },
  menu = { RankProgressionCanvas = SCREEN },
  xp = {
    xpSlider = ref(path("Reward Track", "Experience Track"), "Slider"),
    rewards = paths(10, function(n) return path("Reward Track", "Rewards", "Reward " .. n) end),
    playerRewardLevel_Notifier = "Reward Claimed",
    mainImage = "Reward Preview",
    testXp = 25000,
  },
  wiring = {
    { override "Pilot Card" { Button { onClick = menu.call "CheckRankProgress" } } },
  },
})
