-- The jet list opens on the page of the jet flown, turns a page at a time, and stops at its ends.
local enter_hangar = require("lib.hangar").enter
local function page() return get("Jet List", "Pagination.horizontalPosition") * 2 end

enter_hangar()
-- Past the guided first choice of a jet.
for key, value in pairs { unlock_JetsF35 = 1, active_Jet = 9, FirstAppOpen = 0, TutorialPlayed = 1 } do
  set_pref(key, value)
end
restart()
enter_hangar()
call("/Hangar", "MenuManager.OnClickPlay")
wait(1.5)
assert(math.abs(page() - 2) < 0.05, page())
assert(exists "Previous Page" and not exists "Next Page" and exists "Jet Name/F35")
tap "F35 Button"
assert(pref "active_Jet" == 9)

-- The opening holds the page for a moment; after it a turn goes one page back.
wait(1)
tap "Previous Page"
wait(1.5)
assert(math.abs(page() - 1) < 0.05, page())
assert(exists "Next Page" and exists "Previous Page")
tap "Previous Page"
wait(1.5)
assert(math.abs(page()) < 0.05 and not exists "Previous Page", page())
tap "F16 Button"
assert(exists "Jet Name/F16" and exists "Buy Button" and pref "active_Jet" == 9)

-- A jet that is not owned has no skins to open; closing the skins of one that is gives the list back.
wait(0.5)
assert(not pcall(tap, "Skins Button"), "the skins of a jet not owned opened")
tap "Mirage2000 Button"
wait(0.5)
tap "Skins Button"
wait(0.5)
tap "Skin List/Close"
wait(0.5)
tap "F4 Button"
assert(exists "Jet Name/F4")

-- A swipe through the jets moves the list itself.
drag("F4 Button", -500, 0)
wait(0.5)
assert(page() > 0.2, page())
require("lib.errors").assert_none()
