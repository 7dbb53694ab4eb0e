-- zelmar-drive --data fixtures/older_manager
-- The campaign under the older manager: a level flown to its pass, paid and stored, with the next level kept
-- within the campaign, and the way home through the older loading panel.
local GAME = "/Game"

launch(0, 2)
assert(get(GAME, "GameplayManager.selectedMission") == 1)
local cash = pref "cash" or 0
call("MissionManager", "MissionManager.MissileSuccess")
wait_until(function() return exists "Pass Panel" end, 5)
wait(2)
assert(pref "Level2Played" == 1 and pref "SelectedMission" == 2, "the pass was not stored")
assert(pref "cash" > cash, "the pass paid nothing")

-- The doubled reward saves through the manager's own games service, with no other manager in the scene.
call(GAME, "GameManager.Update_Cash", 100)
wait(4)
require("lib.errors").assert_none()

call(GAME, "GameplayManager.onClickedHomeBtn")
wait(0.2)
assert(exists "Older Loading")
wait_until(function() return scene() == "Hangar_Aircraft_Carrier" end, 8)

-- After the campaign's last level the next to fly stays the last.
restart()
launch(0, 99)
local last = get(GAME, "GameplayManager.selectedMission")
call("MissionManager", "MissionManager.MissileSuccess")
wait_until(function() return exists "Pass Panel" end, 5)
assert(pref(("Level%dPlayed"):format(last + 1)) == 1 and pref "SelectedMission" == last,
       "the pass went beyond the last level")
-- Flying the last level again after its pass flies that level, not the one before it.
call(GAME, "GameplayManager.onClickedRestartBtn")
assert(pref "SelectedMission" == last, "the restart after the last pass went a level back")
wait_until(function() return exists "Older Loading" end, 1)
require("lib.errors").assert_none()
