-- zelmar-drive --data fixtures/gallery --size 2400x1080
local shows = require("lib.screen").shows

wait(0.1)
assert(shows "FIRST LIGHT" and not shows "DEEP WATER")
assert(not pcall(tap, "Mission 8"), "touched a row that is scrolled out of sight")
drag("List", 0, 400)
wait(2)
assert(shows "DEEP WATER" and not shows "FIRST LIGHT")

tap "BRIEFING"
assert(shows "Destroy 6 bombers before they reach the fleet.")
assert(not pcall(tap, "Play"), "touched a button behind the dialog")
key("Escape", true)
key("Escape", false)
wait(0.1)
assert(not shows "MISSION BRIEFING")

press "Fire"
drag("Music", 2000, 0)
release "Fire"
assert(get("Music", "Slider.value") == 1)

tap "Call Sign"
type_text "Viper"
assert(shows "Viper")
assert(#errors() == 0)
