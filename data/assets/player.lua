-- The shield, and the paint that each of the player's jets wears.
local jets = require "kit/player/jets"

local assets = {
  SO_PowerUp "Shield" {
    _name = "Shield", _description = "Nothing gets through for a few seconds.",
    _clsKey = { Key = "Shield_PowerUpsCount" }, _defaultCount = 2, Duration = 8,
  },
  SO_PowerUpsManager "SO_PowerUpsManager" { _powerUpsCls = { Shield = "Shield" } },
  Material "Shield Bubble" { shader = "shield", blend = "Alpha", parameters = { _TintColor = "#58E0FF" } },
}

for _, jet in ipairs(jets) do
  assets[#assets + 1] = Material(jet.skin_material) {
    base = "Lit",
    parameters = { _MainTex = ("skins/%s_%s"):format(jet.name, jet.liveries[1]), _Metallic = 0.15,
                   _Roughness = 0.45 },
  }
end

return assets
