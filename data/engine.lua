return {
  physicsStep = 1 / 60,

  layers = {
    Default = 0,
    Water = 4,
    UI = 5,
    Player = 8,
    Ally = 9,
    Enemy = 10,
    Bullet = 11,
    Terrain = 12,
    Sky = 13,
    Ground = 14,
    Hangar = 15,
    RangeCollider = 16,
    Boundary = 17,
    Radar = 18,
    Map = 19,
    Loot = 20,
  },

  physics = {
    gravity = { 0, -9.81, 0 },
    passThrough = {
      RangeCollider = { "RangeCollider", "Terrain", "Ground", "Water", "Bullet", "Boundary" },
      Terrain = { "Terrain", "Ground" },
    },
  },

  tags = {
    "Untagged", "MainCamera", "Player", "Enemy", "Ally", "Missile", "Flare", "Destroyed", "WayPoint",
    "BoundaryWall", "World Canvas",
  },

  qualityLevels = {
    { name = "Low", renderScale = 0.75, distanceBias = 0.7, particleShare = 0.5 },
    { name = "Medium", particleShare = 0.75 },
    { name = "High", antiAliasing = true, distanceBias = 1.4 },
  },
  firstQualityLevel = 2,

  scenes = {
    "Splash", "Tutorial", "Hangar_Aircraft_Carrier", "JetSelection", "Gameplay_Campaign",
    "Gameplay_SeaOffensive", "Gameplay_Survival", "Gameplay_OneVsOne",
  },
}
