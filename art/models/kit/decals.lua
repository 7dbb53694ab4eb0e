-- Markings for painted models. Every function gives a list of decals.
require "models/kit/shapes"

local decals = {}

-- Strokes on a grid two wide and four high, as pairs of digits.
local GLYPHS = {
  ["0"] = "0004242000", ["1"] = "031410", ["2"] = "042422020020", ["3"] = "04242212222000",
  ["4"] = "0402222420", ["5"] = "240402222000", ["6"] = "240400202202", ["7"] = "042410",
  ["8"] = "02042420000222", ["9"] = "002024040222", Z = "04240020", L = "040020", H = "040002222420",
}

-- Which way a viewer's right hand runs along a view's first coordinate.
local READING = { top = 1, bottom = -1, left = -1, right = 1, front = -1, back = 1 }

local function flipped(decal)
  local copy = with(decal, {})
  for i, point in ipairs(decal) do copy[i] = { -point[1], point[2] } end
  return copy
end

--- The same decal on the left and on the right; its points are (z, y).
function decals.sides(decal) return { with(decal, { view = "left" }), with(decal, { view = "right" }) } end

--- A decal seen from above, or as its `view` says, and its mirror image; its points are (x, z).
function decals.pair(decal)
  decal = with({ view = "top" }, decal)
  return { decal, flipped(decal) }
end

--- Paints everything between two z.
function decals.band(front, back, fields)
  local band = { { front, -99 }, { front, 99 }, { back, 99 }, { back, -99 }, view = "left", wraps = true }
  return with(band, fields)
end

--- Digits (and Z, L and H) of a height, centred on a point and reading properly from the view.
function decals.text(text, view, at, height, fields)
  local strokes, unit = {}, height / 4
  for i = 1, #text do
    local stroke = with({ view = view, width = height * 0.17 }, fields)
    for x, y in assert(GLYPHS[text:sub(i, i)], "no such glyph"):gmatch "(%d)(%d)" do
      local across = (x - 1) + (i - (#text + 1) / 2) * 3.3
      stroke[#stroke + 1] = { at[1] + across * unit * READING[view], at[2] + (y - 2) * unit }
    end
    strokes[i] = stroke
  end
  return strokes
end

--- The badge of whichever side the livery flies for: a chevron in a roundel, or the enemy's barred diamond.
function decals.insignia(view, at, size, on)
  local function mark(color, points, width)
    local decal = { view = view, on = on, color = color, width = width and width * size }
    for i, point in ipairs(points) do decal[i] = { at[1] + point[1] * size, at[2] + point[2] * size } end
    return decal
  end
  local function diamond(r) return { { 0, r }, { r, 0 }, { 0, -r }, { -r, 0 } } end
  return {
    mark("badge_rim", { { 0, 0 } }, 1),
    mark("badge", { { 0, 0 } }, 0.86),
    mark("badge_mark", { { 0, 0.36 }, { 0.29, -0.26 }, { 0, -0.09 }, { -0.29, -0.26 } }),
    mark("hostile_mark", diamond(0.62)),
    mark("hostile", diamond(0.52)),
    mark("hostile_mark", { { 0, 0.24 }, { 0, -0.24 } }, 0.13),
  }
end

return decals
