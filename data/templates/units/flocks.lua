-- Friendly aircraft that wander about as scenery, some 600 units each way. Nothing can hit them.
local aircraft = require "kit/units/aircraft"
local installation = require "kit/units/installation"
local targets = require "kit/units/targets"

local function flock(name, count, pace, model)
  local flyers, members = {}, {}
  for i = 1, count do
    members[i] = { Name = "Flyer " .. i, Rb = "Flyer " .. i, MoveSpeed = pace, RotateSpeed = 3 }
    flyers[i] = object("Flyer " .. i) {
      position = { (i - count / 2) * 120, i * 45, 0 },
      RigidBody { kinematic = true },
      Swoop_FlyMovement {},
      object "Airframe" { model },
    }
  end
  return object(name) {
    FlockHandler {
      _flockMovementType = "Swoop_FlyMovement", _flyingAreaShape = "Cube", _flyingAreaBox = { 220, 30, 480 },
      _flyingObjects = members,
    },
    flyers,
  }
end

return {
  Jets = flock("Jets", 4, 0.11, aircraft.jet_model("F18", "Ally")),
  Helicopters = flock("Helicopters", 3, 0.04, installation.model(targets.Helicopter, "Ally")),
}
