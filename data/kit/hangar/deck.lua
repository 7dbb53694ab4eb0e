-- The carrier's deck at sea, the ten jets that can stand on it, and the two views of them: the wide one of
-- the main panel and the close one of the jet selection, which a drag swings round the jet.
local world = require "kit/world"
local jets = require "kit/player/jets"

-- How far each jet's wheels hang below its origin, and how far ahead of it its middle lies.
local STANCE = {
  Mirage2000 = { 1.85, 1.6 }, F5 = { 1.6, 1.55 }, F4 = { 2.05, 1.3 }, F16 = { 1.85, 1.3 }, J20 = { 2.05, 2.3 },
  Rafale = { 1.95, 1.7 }, F18 = { 1.9, 1.7 }, Mig29 = { 1.9, 2.3 }, F22 = { 2, 1.75 }, F35 = { 2, 1.4 },
}

local function jet(entry)
  return object(entry.name) {
    active = false,
    object "Model" {
      model = "jets/" .. entry.name, position = { 0, STANCE[entry.name][1], -STANCE[entry.name][2] }, layer = "Hangar",
      Model { materials = { Skin = entry.skin_material } },
    },
    object "Shadow" {
      active = false, layer = "Hangar", position = { 0, 0.06, 0 }, rotation = { 90, 0, 0 },
      scale = { entry.span * 1.15, entry.length * 1.2, 1 },
      MeshRenderer { mesh = "quad", material = "Jet Shadow" },
    },
  }
end

local parked = {}
for i, entry in ipairs(jets) do parked[i] = jet(entry) end

local deck = {}

deck.world = {
  object "Sea" { world.seascape("morning", 0, { sun = { 24, 150 } }) },
  object "Carrier" {
    model = "hangar/CarrierDeck", layer = "Hangar",
    override "JetSpot" {
      object "Jets"(parked),
      object "Focus" { position = { 0, 2.2, 0 } },
      object "Turntable" { SelectPlayerFighters { m_PlayerFighterRoot = "." } },
    },
  },
  object "Camera" {
    tag = "MainCamera",
    Camera { farClip = 60000, layers = { "Default", "UI", "Hangar", "Terrain", "Sky", "Ground", "Water" } },
    CameraDirector {},
    AudioListener {},
  },
  -- Off the jet's left wing, looking past its nose at the island and the sea; the island stands clear of the
  -- corner buttons, and narrower screens keep the sides of the picture.
  object "Deck View" {
    position = { 0, 21, 82 },
    VirtualCamera {
      priority = 10, fieldOfView = 42, blendSeconds = 0.8, lookAt = "JetSpot/Focus", keepSidesBelowAspect = 16 / 9,
    },
  },
  -- Looking at the jet from the orbit's distance, so that the first drag does not make it jump.
  object "Selection View" {
    active = false,
    position = { -7.67, 23.33, 79.91 }, rotation = { 7.5, 138.81, 0 },
    VirtualCamera { priority = 12, fieldOfView = 40, blendSeconds = 0.8, keepSidesBelowAspect = 16 / 9 },
    CameraMovement { cam = ".", target = "JetSpot/Focus", distanceToTarget = 24 },
  },
}

-- Each jet's model and shadow, for `MenuManager.Fighter_Jets`.
function deck.models(name)
  return { jet_Model = "JetSpot/Jets/" .. name, JetShadow = "JetSpot/Jets/" .. name .. "/Shadow" }
end

deck.menu = { _mainCam = "Deck View", _jetSelectionCam = "Selection View", selectPlayer = "Turntable" }

return deck
