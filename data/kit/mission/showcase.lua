-- The camera that circles the player's jet during the briefing and after a win; for the body of "Fighter".
-- Its animator is the mission's, and heeds "starting" and "ending".
local effects = require "kit/effects"

-- `swing` holds the keys of the boom's heading. `aim` turns the lens away, to put the jet beside the panel.
local function shot(name, swing, place, aim)
  return {
    name,
    tracks = {
      { "Boom", "active", { { 0, true } } },
      { "Slipstream", "active", { { 0, true } } },
      { "Boom", "rotation.y", swing },
      { "Lens", "position", { { 0, place } } },
      { "Lens", "rotation", { { 0, aim } } },
    },
  }
end

return function()
  return object "Showcase" {
    Animator {
      realTime = true,
      states = {
        shot("Briefing", { { 0, -152 }, { 11, -28 } }, { 0, 4, -26 }, { 13.5, -3.5, 0 }),
        { "Flying", tracks = { { "Boom", "active", { { 0, false } } },
                               { "Slipstream", "active", { { 0, false } } } } },
        shot("Victory", { { 0, 25 }, { 6, 142 } }, { 0, 8, -42 }, { 10, -15, 0 }),
      },
      transitions = {
        { "Briefing", "Flying", when = { starting = false } },
        { "Flying", "Victory", when = { ending = true } },
      },
    },
    object "Boom" {
      object "Lens" { VirtualCamera { priority = 15, fieldOfView = 38, blendSeconds = 0.9 } },
    },
    object "Slipstream" { effects.speed_streaks(9) },
  }
end
