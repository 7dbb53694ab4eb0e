-- The hangar: the carrier's deck at sea with the chosen jet on it, and the menus around it.
--
-- Each piece in kit/hangar/ is a panel or a group of them, and returns what it adds:
--   world      objects in the scene, beside the deck
--   screen     panels on the menu screen, under the settings and the messages
--   messages   windows over everything else
--   menu, xp   fields of the hangar's `MenuManager` and `XpSystem`, merged in the order of PIECES
--   wiring     further bodies of the menu screen: changes to another piece's panels, such as a button's call
local ui = require "kit/ui"

-- The main panel comes late, so that its wallet is drawn over the other panels, and the guide over it. The
-- dialogs answer what is done in the reward windows, so they come after those.
local PIECES = {
  "deck", "login", "jets", "armoury", "store", "modes", "ranks", "leaderboards", "main", "rewards", "promotion",
  "dialogs", "guided_selection",
}

local world, screen, messages, menu, xp, wiring = {}, {}, {}, {}, {}, {}
local function append(list, items) table.move(items or {}, 1, #(items or {}), #list + 1, list) end

for _, name in ipairs(PIECES) do
  local piece = require("kit/hangar/" .. name)
  append(world, piece.world)
  append(screen, piece.screen)
  append(messages, piece.messages)
  append(wiring, piece.wiring)
  menu = merge(menu, piece.menu)
  xp = merge(xp, piece.xp)
end

local menu_screen = ui.screen "Menu Screen" (merge({ order = 40 }, screen))
for _, body in ipairs(wiring) do menu_screen = menu_screen(body) end

return {
  object "Hangar" {
    Scene_Manager { _firebaseEvent = "Scene_Hangar_Aircraft_Carrier" },
    NewJets {},
    MenuManager(merge(menu, { worldSpaceCanvas = "Menu Screen", xpSystem = "/Hangar" })),
    XpSystem(xp),
  },
  object "Deck"(world),
  menu_screen,
  ui.screen "Message Screen" (merge({ order = 90 }, messages)),
}
