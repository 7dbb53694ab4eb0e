-- The screens that a games service would bring with it.
local ui = require "kit/ui"
local notice = require "kit/notice"

local ACHIEVEMENTS = {
  { "rookie_pilot", "Rookie Pilot", "Fly the first campaign mission" },
  { "ace_pilot", "Ace Pilot", "Finish the campaign" },
  { "naval_commander", "Naval Commander", "Finish the sea offensive" },
  { "perfect_score", "Perfect Score", "Fly a perfect tenth mission" },
  { "air_superiority", "Air Superiority", "Destroy 100 enemies in the campaign" },
  { "wave_warrior", "Wave Warrior", "Survive 5 waves" },
  { "survivalist", "Survivalist", "Survive 10 waves" },
  { "jet_force_commander", "Jet Force Commander", "Survive 15 waves" },
  { "unstoppable", "Unstoppable", "Survive 20 waves" },
  { "elite_squadron", "Elite Squadron", "Own every missile" },
  { "level_up", "Level Up", "Reach rank 3" },
  { "seasoned_pilot", "Seasoned Pilot", "Reach rank 5" },
  { "skies_conqueror", "Skies Conqueror", "Reach rank 7" },
  { "elite_aviator", "Elite Aviator", "Reach rank 10" },
  { "experience_hunter", "Experience Hunter", "Earn 10,000 experience" },
  { "sky_enthusiast", "Sky Enthusiast", "Earn 15,000 experience" },
  { "aerial_apprentice", "Aerial Apprentice", "Earn 20,000 experience" },
  { "wing_commander", "Wing Commander", "Earn 30,000 experience" },
  { "sky_guardian", "Sky Guardian", "Earn 40,000 experience" },
  { "xp_collector", "XP Collector", "Earn 50,000 experience" },
  { "sky_commander", "Sky Commander", "Earn 60,000 experience" },
  { "sky_dominator", "Sky Dominator", "Earn 80,000 experience" },
  { "sky_legend", "Sky Legend", "Earn 100,000 experience" },
  { "jet_enthusiast", "Jet Enthusiast", "Play for 280 minutes" },
  { "rewarded_ad_enthusiast", "Ad Enthusiast", "Watch 50 rewarded ads" },
  { "global_dominance", "Global Dominance", "Top a leaderboard" },
}
local SCORE_ROWS = 25

local close = call("GamesService", "GamesSurfaceView.CloseScreen")

local sign_in = notice "Sign-in Prompt" {
  active = false, title = "GAMES SERVICE", symbol = "sports_esports", window = { 760, 540 },
  text = "Signing in <color=#FF4D45>replaces the progress on this device</color> with the progress saved "
    .. "under this name, or starts afresh. Choose NOT NOW to keep flying as a guest.",
  ui.input_field "Pilot Name" { text = "Pilot", placeholder = "Your name", characterLimit = 16, anchor = "bottom",
                                position = { 0, 104 }, UsernameValidator { errorClip = "ui/error" } },
  ui.button "Decline Sign-in" { text = "NOT NOW", anchor = "bottom", position = { -140, 0 }, onClick = close },
  ui.primary_button "Accept Sign-in" { text = "SIGN IN", anchor = "bottom", position = { 140, 0 },
                                       onClick = call("GamesService", "GamesSurfaceView.AcceptSignIn") },
}

local function achievement(id, title, goal)
  return ui.panel(id) {
    style = "card",
    ui.icon "Trophy" { symbol = "emoji_events", color = ui.faded(ui.color.muted, 0.4), anchor = "left",
                       position = { 14, 0 }, size = 44,
                       ui.icon "Done" { symbol = "emoji_events", color = ui.color.accent, size = 44 } },
    ui.label "Name" { text = title, fontSize = 19, align = "left", anchor = "stretch-top", height = 28,
                      position = { 0, -8 }, margin = { 70, 0, 12, 0 } },
    ui.label "Goal" { text = goal, style = "body", fontSize = 15, color = ui.color.muted, align = "left",
                      anchor = "stretch-x", height = 22, position = { 0, -4 }, margin = { 70, 0, 12, 0 } },
    ui.bar "Progress" { anchor = "stretch-bottom", height = 12, position = { 0, 10 }, margin = { 70, 0, 20, 0 } },
  }
end

local achievement_cards = { cell = { 470, 88 }, columns = 2 }
for i, entry in ipairs(ACHIEVEMENTS) do achievement_cards[i] = achievement(table.unpack(entry)) end

local score_rows = { spacing = 8 }
for i = 1, SCORE_ROWS do
  score_rows[i] = ui.panel("Row " .. i) {
    style = "card", height = 52,
    ui.label "Rank" { style = "number", anchor = "left", size = { 80, 40 } },
    ui.label "Player" { align = "left", margin = { 90, 0, 220, 0 } },
    ui.label "Score" { style = "number", align = "right", margin = { 0, 0, 24, 0 } },
  }
end

return ui.screen "GamesService" {
  order = 260,
  GamesSurfaceView {
    signInScreen = "Sign-in Prompt", playerName = "Pilot Name",
    achievementsScreen = "Achievements Screen", achievements = "Achievement List/Content",
    leaderboardScreen = "Leaderboard Screen", scores = "Score List/Content",
  },
  sign_in,
  ui.dialog "Achievements Screen" {
    active = false, title = "ACHIEVEMENTS", window = { 1040, 600 }, onClose = close,
    ui.scroll_list "Achievement List" (achievement_cards),
  },
  ui.dialog "Leaderboard Screen" {
    active = false, title = "TOP PILOTS", window = { 760, 600 }, onClose = close,
    ui.scroll_list "Score List" (score_rows),
  },
}
