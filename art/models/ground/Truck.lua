-- An army lorry with a canvas back.
local build = require "models/kit/structures"
local vehicles = require "models/kit/vehicles"

return build.model { vehicles.truck(10) }
