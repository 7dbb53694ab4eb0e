-- The leaderboard screen: experience, cash and kills, each for today, this week and all time, with the
-- player's own figure beside them. The main panel's trophy opens it, once the player has signed in.
local ui = require "kit/ui"
local menu = require "kit/hangar/menu"
local page = require "kit/hangar/page"
local ranks = require "kit/hangar/ranks"
local color, faded = ui.color, ui.faded
local leaderboards = {}

local SCREEN = "Leaderboard Screen"
local ROWS = 25
-- With the spacing, the board's own measure of a row: it sizes the list to its rows.
local ROW_HEIGHT, ROW_SPACING = 77, 8
-- The board sizes its list this wide; the list's view is made to match, with its scroll bar beside it.
local LIST_WIDTH, SCROLL_BAR = 1179.5, 12
local MEDALS = { "#FBD040", "#D4DEEA", "#E09A58" }
local BOARDS = {
  { key = "XP", field = "Xp", container = "XP", own = "XP", title = "EXPERIENCE", caption = "YOUR EXPERIENCE", symbol = "military_tech", builtIn = "BuiltInXPLeaderBoard",
    pick = "OnClickedTopCharts_Xp", badges = true },
  { key = "Cash", field = "Cash", container = "Cash", own = "Cash", title = "CASH", caption = "CASH EARNED", symbol = "paid", builtIn = "BuiltInCashLeaderBoard",
    pick = "OnClickedTopCharts_Cash" },
  { key = "Kills", field = "Kills", container = "Kills", own = "Kills", title = "KILLS", caption = "YOUR KILLS", symbol = "gps_fixed", builtIn = "BuiltInKillsLeaderBoard",
    pick = "OnClickedTopCharts_Kills" },
}
local SPANS = { { "Daily", "TODAY", "OnClickedDaily" }, { "Weekly", "THIS WEEK", "OnClickedWeekly" },
                { "AllTime", "ALL TIME", "OnClickedAllTime" } }

-- Solid, so that the first row hides what an empty board says.
local ROW = merge(page.card, { paint = "#1F3A62", paintTo = "#0D1C36" })

local function path(...) return table.concat({ SCREEN, ... }, "/") end
local function board_call(operation) return call(SCREEN, "LeaderBoard." .. operation) end

-- The board reads a row's children by place: medal, number, name, then the score, or on the experience
-- board the badges and then the score.
local function row(n, board)
  local score = ui.label "Score" { text = "0", style = "number", fontSize = 22, align = "right", anchor = "right",
                                   position = { -22, 0 }, size = { 200, 36 } }
  return ui.image(("Row %02d"):format(n)) {
    shape = ROW, height = ROW_HEIGHT,
    ui.icon "Medal" { active = false, symbol = "emoji_events", color = MEDALS[n] or color.accent, anchor = "left",
                      position = { 18, 0 }, size = 36 },
    ui.label "Number" { text = ("%02d"):format(n), style = "number", fontSize = 22, color = color.muted,
                        anchor = "left", position = { 14, 0 }, size = { 46, 36 } },
    ui.label "Name" { text = "", align = "left", fontSize = 20, anchor = "stretch", margin = { 80, 0, 290, 0 } },
    board.badges and ranks.badges("Badges", { size = 44, anchor = "right", position = { -232, 0 } }) or score,
    board.badges and score or false,
  }
end

local function board_page(board, span)
  local rows = { spacing = ROW_SPACING }
  for n = 1, ROWS do rows[n] = row(n, board) end
  return ui.scroll_list(board.key .. " " .. span[1]) (merge(rows, { active = false })) {
    override "Content" { UiRect { fit = "None" } },
  }
end

local function own_score(board)
  return ui.image(board.key .. " Own Score") {
    active = false, shape = page.card, anchor = "top-left", position = { 0, -64 }, size = { 540, 72 },
    ui.label "Caption" { text = board.caption, style = "caption", align = "left", anchor = "top-left",
                         position = { 20, -10 }, size = { 260, 20 } },
    ui.label "Name" { text = "", style = "heading", align = "left", anchor = "bottom-left", position = { 20, 8 },
                      size = { 260, 30 } },
    ui.label "Value" { text = "0", style = "number", fontSize = 36, align = "right", anchor = "right",
                       position = { board.badges and -92 or -22, 0 }, size = { 220, 48 } },
    board.badges and ranks.badges("Badges", { size = 60, anchor = "right", position = { -16, 0 } }) or false,
  }
end

local function board_tab(board)
  return ui.button(board.key .. " Board") {
    text = board.title, symbol = board.symbol, width = 196, height = 52, fontSize = 18,
    onClick = { board_call(board.pick), menu.call "playBtnSound" },
    ui.image "Selected" { active = false, margin = -3,
                          shape = merge(ui.shape.selected, { paint = "#FFFFFF00", paintTo = "#FBE25D20" }) },
  }
end

local function span_tab(span)
  return ui.button(span[1] .. " Span") {
    text = span[2], width = 164, height = 52, fontSize = 18,
    onClick = { board_call(span[3]), menu.call "playBtnSound" },
    ui.image "Selected" { active = false, margin = -3,
                          shape = merge(ui.shape.selected, { paint = "#FFFFFF00", paintTo = "#FBE25D20" }) },
  }
end

local function title(board)
  return ui.group(board.key .. " Title") {
    active = false, anchor = "top-right", position = { 0, -64 }, size = { 620, 72 },
    ui.label "Text" { text = "TOP PILOTS BY " .. board.title, style = "heading", align = "left", anchor = "stretch",
                      margin = { 4, 0, 70, 0 } },
    ui.icon_button "Service Board" { symbol = "open_in_new", anchor = "right", size = 48,
                                     onClick = board_call(board.builtIn) },
  }
end

local function board_fields()
  local fields = {
    Daily_Selected = path("Spans", "Daily Span", "Selected"),
    Weekly_Selected = path("Spans", "Weekly Span", "Selected"),
    AllTime_Selected = path("Spans", "AllTime Span", "Selected"),
    loading = path "Loading",
    LeaderBoardCanvas = SCREEN, RankProgressionCanvas = "Rank Screen",
  }
  for _, board in ipairs(BOARDS) do
    fields["TopChartsBy" .. board.field .. "_Selected"] = path("Boards", board.key .. " Board", "Selected")
    fields[board.field .. "Txt"] = path(board.key .. " Title")
    fields["Your" .. board.own] = path(board.key .. " Own Score")
    for _, span in ipairs(SPANS) do
      local list_path = path("Lists", board.key .. " " .. span[1])
      local rows = {}
      for n = 1, ROWS do rows[n] = list_path .. ("/Viewport/Content/Row %02d"):format(n) end
      fields["leaderBoardDataContainer_" .. board.container .. "_" .. span[1]] = rows
      fields["lb_" .. board.container:lower() .. "_" .. span[1]] = list_path
      fields[board.field .. span[1]] = list_path .. "/Viewport/Content"
    end
  end
  return fields
end

local function screen()
  local pages, titles, owns, tabs = {}, {}, {}, { spacing = 10 }
  for b, board in ipairs(BOARDS) do
    titles[b], owns[b], tabs[b] = title(board), own_score(board), board_tab(board)
    for _, span in ipairs(SPANS) do pages[#pages + 1] = board_page(board, span) end
  end
  -- Under the first row, so that it shows only while a board is empty.
  table.insert(pages, 1, ui.label "No Scores" {
    text = "NO SCORES YET: FLY A MISSION TO POST YOURS", style = "caption", fontSize = 16, anchor = "stretch-top",
    height = 58, margin = { 0, 0, 16, 0 },
  })
  local spans = { spacing = 10 }
  for s, span in ipairs(SPANS) do spans[s] = span_tab(span) end
  -- Tabs above, the player's own figure and the board's title under them, and the list the full width below.
  local top = { anchor = "top", position = { 0, -100 }, size = { LIST_WIDTH + SCROLL_BAR, 136 } }
  return ui.group(SCREEN) {
    active = false,
    page.shade(),
    LeaderBoard(board_fields()),
    page.back("Back", menu.switch(SCREEN, "Main Panel")),
    page.title("LEADERBOARDS", "TOP PILOTS"),
    ui.group "Top" (merge(top, {
      ui.row "Boards" (merge(tabs, { anchor = "top-left", size = { 608, 52 } })),
      ui.row "Spans" (merge(spans, { anchor = "top-right", size = { 512, 52 } })),
      owns,
      titles,
    })),
    ui.group "Lists" (merge(pages, { anchor = "stretch-y", width = LIST_WIDTH + SCROLL_BAR,
                                     margin = { 0, 74, 0, 248 } })),
    ui.row "Extras" {
      anchor = "bottom-left", position = { 50, 12 }, size = { 340, 52 }, spacing = 12,
      ui.button "Ranks" { text = "RANKS", symbol = "military_tech", width = 164, height = 52, fontSize = 18,
                          onClick = board_call "OnClickedRanks" },
      ui.button "Achievements" { text = "AWARDS", symbol = "emoji_events", width = 164, height = 52, fontSize = 18,
                                 onClick = board_call "ShowAchievementsUI" },
    },
    ui.group "Loading" {
      active = false, anchor = "center", position = { 0, -80 }, size = 64,
      ui.icon "Spinner" { symbol = "autorenew", color = color.accent, size = 56,
                          AnimationSequence { realTime = true, clip = { loop = true, tracks = {
                            { ".", "rotation.z", { { 0, 0 }, { 1, -360 } } } } } } },
    },
  }
end

return {
  screen = { screen() },
  menu = { leaderBoardCanvas = SCREEN, lb = ref(SCREEN, "LeaderBoard") },
  wiring = {
    { override "Main Panel" {
      ui.icon_button "Leaderboards" { symbol = "leaderboard", anchor = "top-right", position = { -454, -18 },
                                      size = 60, onClick = menu.call "CheckLeaderBoards" },
    } },
  },
}
