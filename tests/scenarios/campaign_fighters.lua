-- zelmar-drive
-- The fighters of a level's first stage have the level's life while those of its later stages are still to
-- come, and so hold the manager's own writing back; the second level's fighters have 200, and at
-- sea the second level's fly at most 810 km/h rather than the 950 of their difficulty.
local CAMPAIGN, BORDER_PATROL, SEA_OFFENSIVE, CONVOY_SHIELD = 0, 2, 1, 2

local function game(field) return get("/Game", "GameManager." .. field) end

launch(CAMPAIGN, BORDER_PATROL)
launch(CAMPAIGN, BORDER_PATROL)
wait_until(function() return exists "Enemy" end, 20)
assert(get("Enemy", "AIFighterLifeSystem.lifeMax") == 200, "a first-stage fighter lacks the level's life")
assert(get("Enemy", "AIFighterLifeSystem.LifeCurrent") == 200)
assert(not game "isEnemySpawnerDoneSpawning", "the later stages' spawners have launched nothing yet")
assert(game "isAllySpawnerDoneSpawning", "a side without spawners is complete from the start")

launch(SEA_OFFENSIVE, CONVOY_SHIELD)
wait_until(function() return exists "Enemy" end, 30)
assert(not game "isEnemySpawnerDoneSpawning")
assert(get("Enemy", "AIFighterFlightSystem.flightMaxSpeed") == 810, "a first-stage fighter lacks the level's speed")
assert(#errors() == 0, errors()[1])
