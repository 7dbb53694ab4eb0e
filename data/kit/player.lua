-- All that the player brings to a scene, as top objects: "Fighter", "Cameras", "Notices" and "Controls".
-- The scene needs an object "EnvironmentCenter" with the `EnvironmentAreaSettings`, and a manager that has
-- `FighterSwitcher` build a jet. The argument is a further body for "Fighter":
--
--   require "kit/player" { position = { 0, 1500, 0 }, FighterCenterControlSystem { waypoints = rings } }
local cameras = require "kit/player/cameras"
local controls = require "kit/mission/controls"
local fighter = require "kit/player/fighter"
local notices = require "kit/player/notices"

return function(body) return { fighter()(body), cameras(), notices(), controls() } end
