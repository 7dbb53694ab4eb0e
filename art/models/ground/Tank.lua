-- A battle tank.
local build = require "models/kit/structures"
local vehicles = require "models/kit/vehicles"

local wheel = cylinder {
  radius = 0.38, length = 0.2, axis = "x", sides = 8, color = "#4C5344", last_level = 0,
}

return build.model { vehicles.tank(), mirror { at = { 1.76, 0.45, -2.4 }, row(6, { 0, 0, 0.94 }, wheel) } }
