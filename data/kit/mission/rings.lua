-- A course of rings to fly through, each turned to face the way the course runs there.
local rings = {}

-- The model's opening is 40 units across.
local SCALE, OPENING = 4, 21

local function name(number) return "Ring " .. number end

local function facing(from, to)
  local dx, dy, dz = to[1] - from[1], to[2] - from[2], to[3] - from[3]
  return { -math.deg(math.atan(dy, math.sqrt(dx * dx + dz * dz))), math.deg(math.atan(dx, dz)), 0 }
end

-- The way a ring turned by `rotation` faces, in the world: its own z axis.
local function forward(rotation)
  local pitch, yaw = math.rad(rotation[1]), math.rad(rotation[2])
  return { math.sin(yaw) * math.cos(pitch), -math.sin(pitch), math.cos(yaw) * math.cos(pitch) }
end

-- A quarter turn about its opening every four seconds; it stands still while the game is paused.
local function spinning(rotation)
  return RotateAroundTarget {
    _target = ".", _rotationAngle = forward(rotation), _rotationSpeed = 22.5, _isIgnoreTimeScale = false,
  }
end

local function ring(number, position, rotation)
  return object(name(number)) {
    tag = "WayPoint", position = position, rotation = rotation, scale = SCALE,
    BoxCollider { size = { 2 * OPENING, 2 * OPENING, 3 }, trigger = true },
    object "Hoop" { model = "props/Ring", spinning(rotation) },
  }
end

-- `points` are the rings' positions in flying order, and `start` is where the player comes from.
function rings.course(points, start)
  local body = {}
  for i, point in ipairs(points) do
    body[i] = ring(i, point, facing(points[i - 1] or start, points[i + 1] or point))
  end
  return object "Rings" (body)
end

-- The `waypoints` of such a course inside the object `root`.
function rings.paths(root, points)
  local paths = {}
  for i in ipairs(points) do paths[i] = root .. "/" .. name(i) end
  return paths
end

return rings
