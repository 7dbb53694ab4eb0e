-- Paint schemes that any aircraft can wear, by name.
require "models/kit/shapes"

local FRIENDLY = { badge_rim = "#F2F2EE", badge = "#1B3468", badge_mark = "#FBE25D" }
local MUTED = { badge_rim = "#C9CED4", badge = "#3B434E", badge_mark = "#C9CED4" }
local HOSTILE = { hostile = "#D8261C", hostile_mark = "#17171A" }

-- `accent` tips the fins and wings, `flash` stripes them, `edge` lines leading edges, `marking` is for
-- numbers.
local SCHEMES = {
  Azure = {
    base = "#A9BBC9", underside = "#BAC6D0", camouflage = { "#5B7FA3" }, scale = 1.8,
    colors = with(FRIENDLY, { radome = "#5C6670", marking = "#1C2430", accent = "#F0C63C" }),
  },
  Desert = {
    base = "#CDB283", underside = "#BFC9CE", camouflage = { "#97703F", "#66693F" }, scale = 1.9,
    colors = with(FRIENDLY, { radome = "#35322E", marking = "#2A2420", accent = "#B8442C" }),
  },
  Jungle = {
    base = "#A48A5C", underside = "#C4C8C6", camouflage = { "#5C7040", "#34462E" }, scale = 2.3,
    colors = with(FRIENDLY, { radome = "#232426", marking = "#EDEDE4", accent = "#E8B92E" }),
  },
  Gray = {
    base = "#858D96", underside = "#9AA1A9", camouflage = { "#737B85" }, scale = 3.5, softness = 0.2,
    colors = with(MUTED, { radome = "#9AA0A6", marking = "#2F353D", edge = "#B1B7BD" }),
  },
  Slate = {
    base = "#9FA9B3", underside = "#B4BCC4", camouflage = { "#65717F" }, scale = 4.2, softness = 0.05,
    colors = with(FRIENDLY, { radome = "#6F757B", marking = "#232932", accent = "#C4372E" }),
  },
  Graphite = {
    base = "#7C848E", underside = "#8C939C", camouflage = { "#5F6772", "#99A1AA" }, pattern = "splinters",
    scale = 3,
    colors = with(MUTED, { radome = "#A2A8AE", marking = "#E6E9EC", edge = "#B7BDC4" }),
  },
  Light = {
    base = "#C6CCD2", underside = "#D5D9DD", camouflage = { "#B6BEC6" }, scale = 3.5, softness = 0.2,
    colors = with(FRIENDLY, {
      radome = "#9BA2A9", marking = "#39414B", edge = "#E4E7EA", accent = "#2D5FA8",
    }),
  },
  Dark = {
    base = "#3A3F47", underside = "#464C54", camouflage = { "#2B2F36" }, pattern = "splinters", scale = 2.2,
    colors = with(MUTED, { radome = "#25282D", marking = "#E2BE4A", edge = "#5A616B", accent = "#E2BE4A" }),
  },
  Camouflage = {
    base = "#A3ADB7", underside = "#AEB6BE", camouflage = { "#76838F", "#566472" }, scale = 1.7,
    softness = 0.06,
    colors = with(MUTED, { radome = "#8C949C", marking = "#2A313A", edge = "#C5CBD1" }),
  },
  Ocean = {
    base = "#C2D4E2", underside = "#C6D3DE", camouflage = { "#7FA5C8", "#3F6391" }, pattern = "splinters",
    scale = 1.9, colors = with(FRIENDLY, { radome = "#7B8792", marking = "#F4F4F0", accent = "#FBE25D" }),
  },
  Arctic = {
    base = "#E4E8EB", underside = "#CDD4DA", camouflage = { "#939DA7", "#33383F" }, pattern = "splinters",
    scale = 1.8, colors = with(FRIENDLY, { radome = "#7B838B", marking = "#C0302A", accent = "#C0302A" }),
  },
  Digital = {
    base = "#CAD3D8", underside = "#B4C6D2", camouflage = { "#8BA3AC", "#5C7482" }, pattern = "blocks",
    scale = 1.9,
    colors = with(FRIENDLY, { radome = "#50575D", marking = "#1B2A44", accent = "#2F72C4" }),
  },
  Storm = {
    base = "#B2BAC4", underside = "#B6BEC6", camouflage = { "#8994A1", "#606B79" }, pattern = "splinters",
    scale = 1.7, colors = with(FRIENDLY, { radome = "#7A828B", marking = "#1E242C", accent = "#2456A6" }),
  },
  Tiger = {
    base = "#E59A2B", underside = "#E9E2D2", camouflage = { "#1E1B1A" }, pattern = "stripes", scale = 1.5,
    softness = 0.03, colors = with(FRIENDLY, { radome = "#1E1B1A", marking = "#FFFFFF", accent = "#1E1B1A" }),
  },
  Crimson = {
    base = "#B8232A", underside = "#E9E9E6", wear = 0.5,
    colors = with(FRIENDLY, {
      radome = "#EFEFEC", marking = "#FFFFFF", accent = "#1B2A52", flash = "#F4F4F0",
    }),
  },
  Royal = {
    base = "#1C3A80", underside = "#1A3474", wear = 0.5,
    colors = with(FRIENDLY, {
      radome = "#16295A", marking = "#FBE25D", accent = "#FBD23D", flash = "#FBD23D",
    }),
  },
  Enemy = {
    base = "#575350", underside = "#6C6966", camouflage = { "#343235", "#6E3A32" }, pattern = "splinters",
    scale = 2.2,
    colors = with(HOSTILE, {
      radome = "#1F1F22", marking = "#E9E2D6", accent = "#D8261C", flash = "#D8261C",
    }),
  },
  Ally = {
    base = "#D0D7DE", underside = "#DCE1E6", camouflage = { "#B2C0CE" }, scale = 3,
    colors = with(FRIENDLY, {
      radome = "#6E7C8C", marking = "#1B3468", accent = "#2A78E0", flash = "#2A78E0",
    }),
  },
}

--- The liveries for a list of names. `{ "Camouflage", "Ocean" }` in the list wears Ocean under the first
--- name.
return function(names)
  local liveries = {}
  for i, entry in ipairs(names) do
    local name, scheme = entry, entry
    if type(entry) == "table" then name, scheme = entry[1], entry[2] end
    local livery = with(assert(SCHEMES[scheme], "no such livery"), { name = name })
    local dark_numbers = tonumber(livery.colors.marking:sub(4, 5), 16) < 128
    livery.colors = with(livery.colors, { marking_rim = dark_numbers and "#E8ECF070" or "#14171AA0" })
    liveries[i] = livery
  end
  return liveries
end
