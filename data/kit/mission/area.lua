-- The object "EnvironmentCenter": a square battle area of that side around the origin, with its four walls.
local HEIGHT = 12000

local net = Material { shader = "boundary", blend = "Alpha", cull = "None",
                       parameters = { _TintColor = "#FF4D45" } }

return function(side)
  local walls, names = {}, {}
  for i, name in ipairs { "North", "East", "South", "West" } do
    local heading = 90 * (i - 1)
    local angle = math.rad(heading)
    names[i] = name .. " Wall"
    walls[i] = object(names[i]) {
      tag = "BoundaryWall", layer = "Boundary",
      position = { side / 2 * math.sin(angle), HEIGHT / 2, side / 2 * math.cos(angle) },
      rotation = { 0, heading, 0 }, scale = { side, HEIGHT, 1 },
      MeshRenderer { mesh = "quad", material = net },
      BoundaryWall {},
    }
  end
  return object "EnvironmentCenter" {
    EnvironmentAreaSettings { validBattleAreaWidth = side, validBattleAreaLength = side },
    BoundaryWallsManager { _boundaryWalls = names },
    walls,
  }
end
