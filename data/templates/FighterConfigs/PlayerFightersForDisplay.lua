-- The jets that `SelectPlayerFighters` can show outside a mission, each in one of its liveries.
local function shown(name, livery)
  return object(name .. "_" .. livery) {
    model = "jets/" .. name, layer = "Hangar",
    Model { skin = ("skins/%s_%s"):format(name, livery) },
  }
end

return {
  ["F22/F22_Camouflage"] = shown("F22", "Camouflage"),
  ["F22/F22_Desert"] = shown("F22", "Desert"),
  ["F35/F35_Gray"] = shown("F35", "Gray"),
  ["F35/F35_Light"] = shown("F35", "Light"),
  ["F35/F35_Dark"] = shown("F35", "Dark"),
  ["F35/F35_Desert"] = shown("F35", "Desert"),
  ["F18/F18_Camouflage"] = shown("F18", "Camouflage"),
  ["F18/F18_Gray"] = shown("F18", "Gray"),
  ["F18/F18_Dark"] = shown("F18", "Dark"),
  ["J20/J20_Gray"] = shown("J20", "Gray"),
}
