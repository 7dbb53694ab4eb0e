-- The maps. Level authors can rely on these, whatever relief a load happens to draw:
--
--   flats    circles of bare, level ground at `y`, for ground targets
--   waters   circles of open water at y = 0, for ships
--
-- Within 4,000 of the centre no ground is higher than 1,200. Further out, peaks reach up to 2,100. Every map
-- ends in sea, some 17,000 from the centre. The circles are cut into the land by art/pictures/maps/.

local FLAT_HEIGHT = 60

local function flat(x, z, radius) return { x = x, y = FLAT_HEIGHT, z = z, radius = radius } end
local function water(x, z, radius) return { x = x, y = 0, z = z, radius = radius } end

return {
  -- Dunes and table mountains; a gulf in the west, a river in the north.
  Africa = {
    flats = { flat(0, 0, 600), flat(2200, 1500, 500), flat(-1300, -2200, 500), flat(1700, -2000, 500) },
    waters = { water(-3300, 1300, 600), water(-4800, 1500, 1200) },
    type = "seashore",
    colors = {
      _Grass = "#C79A5E", _DryGrass = "#DDB97E", _Woods = "#66733A", _Rock = "#A35F3E", _Strata = 0.35,
      _Scrub = 0.75, _RockSlope = 0.62, _Sand = "#E6D2A2", _Shallows = "#2FA8A0",
    },
  },
  -- Farmland and downs; an estuary in the east, a river in the north.
  England = {
    flats = { flat(-300, 400, 600), flat(-2100, -1500, 500), flat(300, 2600, 500), flat(500, -2300, 500) },
    waters = { water(3100, 300, 700), water(4600, 600, 1300) },
    type = "seashore",
    colors = {
      _Grass = "#54803A", _DryGrass = "#83994A", _Crops = "#BDB062", _Soil = "#8A7350", _Farming = 0.68,
      _Scrub = 0.5, _Woods = "#33532C", _Rock = "#8E8C7C", _Sand = "#CFC39C", _Shallows = "#3F8A8A",
      _ShallowsWidth = 380,
    },
  },
  -- A valley under snowy peaks; a lake in the north-west.
  Europe = {
    flats = { flat(300, 200, 600), flat(1100, 2400, 500), flat(-1500, -1900, 500), flat(1900, -1700, 500) },
    waters = { water(-2700, 1700, 600) },
    type = "land",
    colors = {
      _Grass = "#5A8238", _DryGrass = "#8A9650", _Crops = "#C4AE58", _Soil = "#8C6E4C", _Farming = 0.48,
      _Scrub = 0.55, _Woods = "#304E2C", _Rock = "#847E72", _SnowLine = 780, _Sand = "#A9A48C",
      _Shallows = "#2F9490",
    },
  },
  -- Four islands around open water, each with a flat.
  Pacific = {
    flats = {
      flat(-1300, 1100, 500), flat(2400, 1900, 400), flat(2000, -2000, 400), flat(-2400, -1900, 400),
    },
    waters = { water(0, -1500, 500), water(600, 3700, 500), water(4300, 0, 700), water(-300, -4000, 1000) },
    type = "islands",
    colors = {
      _Grass = "#4F8E3A", _DryGrass = "#86A648", _Woods = "#28622E", _Rock = "#66664E", _Scrub = 1.15,
      _Sand = "#EFE2B8", _Shallows = "#22C4BC", _ShallowsWidth = 950,
    },
  },
  -- Snowfields and firs; a fjord from north to south in the east.
  Snow = {
    flats = { flat(-500, 0, 600), flat(-1500, 2200, 500), flat(-2300, -1500, 500), flat(100, -2400, 500) },
    waters = { water(2700, 900, 500), water(2900, -1200, 500) },
    type = "strait",
    colors = {
      _Grass = "#DCE6F2", _DryGrass = "#F2F6FC", _Woods = "#48605C", _Rock = "#62646E", _SnowLine = 150,
      _RockSlope = 0.75, _Scrub = 0.75, _Snow = "#EAF0F8", _Sand = "#C2DAE6", _Shallows = "#4C94AC",
      _ShallowsWidth = 300,
    },
  },
  -- Nothing but water.
  Sea = { flats = {}, waters = { water(0, 0, 17500) }, type = "sea" },
}
