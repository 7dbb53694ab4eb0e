-- All that the player brings to a scene, as top objects: "Fighter", "Cameras", "Notices", "Controls" and
-- those of kit/mission/hud. The scene needs an object "EnvironmentCenter" with the `EnvironmentAreaSettings`,
-- and a manager that has `FighterSwitcher` build a jet. The first argument is a further body for "Fighter";
-- the second is the side of the battle area, as the radar and the map draw it; the third goes over the first:
--
--   require "kit/player" { position = { 0, 1500, 0 }, FighterCenterControlSystem { waypoints = rings } }
local cameras = require "kit/player/cameras"
local controls = require "kit/mission/controls"
local fighter = require "kit/player/fighter"
local hud = require "kit/mission/hud"
local notices = require "kit/player/notices"
local weapons = require "kit/player/weapons"

return function(body, area, last_body)
  return { fighter()(weapons.fighter())(body)(last_body or {}), cameras(weapons.camera()), notices(),
           controls(), hud(area) }
end
