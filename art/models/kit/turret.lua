-- What turrets have in common: `Base`, on it `Pivot`, which turns about y, and in that `Head`, which tilts.
local build = require "models/kit/structures"

--- A turret whose head, around its own trunnion, is `head`, with four `muzzles`.
return function(head, muzzles)
  local markers = {}
  for i, at in ipairs(muzzles) do markers[i] = marker("Muzzle" .. i, at) end
  return build.model {
    {
      name = "Base",
      build.drum {
        { -4.5, 5, "#8B8779" }, { 0, 5, build.CONCRETE }, { 1, 4.6, build.RED }, { 1, 3.8, "#4A4E50" },
        { 1, 2.6 },
        { 1.9, 2.4 },
        sides = 16, last_level = 1,
      },
      around(4, "y", build.block {
        1.2, 1.5, 2, at = { 0, 0.2, 3.2 }, taper = { 0.8, 0.5 }, color = "#5B6157",
      }),
      {
        name = "Pivot", at = { 0, 1.9, 0 }, color = "#6B7360",
        build.drum { { 0, 2.7 }, { 0.6, 2.7 }, { 0.8, 2.3 }, sides = 16, last_level = 1 },
        mirror {
          extrude {
            { 1.6, 0.5 }, { 0.8, 3.2 }, { -0.9, 3.2 }, { -1.9, 0.5 },
            axis = "x", from = 1.1, to = 1.7, bevel = 0.12, last_level = 1,
          },
        },
        build.block { 2.6, 1.3, 1.2, at = { 0, 0.6, -2 }, color = "#4C5344" },
        build.beam(0.06, { { 1, 1.8, -2.3 }, { 1, 6.4, -2.5 }, color = build.DARK, last_level = 0 }),
        { name = "Head", at = { 0, 2.5, 0 }, head, markers },
      },
    },
  }
end
