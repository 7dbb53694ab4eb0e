local catalogue = require "kit/weapons/catalogue"

local KILOMETRES_PER_HOUR = 3.6

local assets = {
  SO_RewardsManager "SO_RewardsManager" {
    _sRMissiles_Datas = catalogue.assets "short", _lRMissiles_Datas = catalogue.assets "long",
  },
}

for family, missiles in pairs { Short = catalogue.short, Long = catalogue.long } do
  for i, missile in ipairs(missiles) do
    assets[#assets + 1] = Missiles_Data(missile.name) {
      index = i - 1, missileName = missile.name,
      missileImg = "thumbnails/" .. family .. i, _pfbMissile = template("weapons/" .. family .. i),
      speed = math.floor(missile.speed * KILOMETRES_PER_HOUR), hitDamage = missile.damage,
      price = missile.price, refillPrice = missile.refill, totalMissiles = 100,
      _startMissilesCount = missile.stock or 0,
    }
  end
end

return assets
