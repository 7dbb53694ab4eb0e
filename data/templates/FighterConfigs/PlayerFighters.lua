-- The player's jets, by the paths that `FighterSwitcher` knows them by.
local jet = require "kit/player/jet_model"

return {
  ["Mirage2000/Mirage2000"] = jet "Mirage2000",
  ["F5/F5_E"] = jet "F5",
  ["F4/F4_E"] = jet "F4",
  ["F16/F16_A"] = jet "F16",
  ["J20/J20_Gray"] = jet "J20",
  ["Rafale/Rafale"] = jet "Rafale",
  ["F18/F18_Camouflage"] = jet "F18",
  ["Mig29/Mig29"] = jet "Mig29",
  ["F22/F22_Camouflage"] = jet "F22",
  ["F35/F35_Gray"] = jet "F35",

  -- No mission chooses these.
  ["F18/F18_Gray"] = jet("F18", "Gray"),
  ["F18/F18_Dark"] = jet("F18", "Dark"),
  ["F22/F22_Desert"] = jet("F22", "Desert"),
  ["F35/F35_Light"] = jet("F35", "Light"),
  ["F35/F35_Dark"] = jet("F35", "Dark"),
  ["F35/F35_Desert"] = jet("F35", "Desert"),
  ["F20/F20"] = jet("F5", "Crimson"),
}
