-- What the hangar sells besides missiles: the ten jets in its order, and the skins of each. A jet comes in
-- its first livery; the others cost more on a dearer jet.
local jets = require "kit/player/jets"

local SKIN_PRICES = { 0, 2500, 4000, 6000 }
local PRICE_PER_RANK = 500

local function title(livery) return livery:upper() end

local assets = {
  Material "Jet Shadow" { base = "Translucent", parameters = { _MainTex = "hangar/shadow", _TintColor = "#FFFFFF" } },
}
local pack = {}

for i, jet in ipairs(jets) do
  local skins = {}
  for k, livery in ipairs(jet.liveries) do
    local name = jet.name .. " " .. livery
    assets[#assets + 1] = Material(name .. " Paint") {
      base = "Lit",
      parameters = { _MainTex = ("skins/%s_%s"):format(jet.name, livery), _Metallic = 0.15, _Roughness = 0.45 },
    }
    local price = k == 1 and 0 or SKIN_PRICES[k] + (i - 1) * PRICE_PER_RANK
    assets[#assets + 1] = SO_Skin(name) {
      _name = title(livery), _price = price,
      _clsSprites = { Item = ("thumbnails/%s_%s"):format(jet.name, livery) },
      _material = name .. " Paint",
    }
    if k > 1 then skins[#skins + 1] = { SoItem = name, Price = price } end
  end
  assets[#assets + 1] = SO_SkinsPack(jet.name .. " Skins") { _skinItems = skins }
  assets[#assets + 1] = SO_Jet(jet.name) {
    _name = jet.name, _jetSprite = "thumbnails/" .. jet.name, _targetSkinMaterial = jet.skin_material,
    _defaultSkin = jet.name .. " " .. jet.liveries[1], _otherSkins = jet.name .. " Skins",
  }
  pack[i] = { SoItem = jet.name }
end

assets[#assets + 1] = SO_JetsPack "Player Jets" { _jetItems = pack }

return assets
