-- What the game's rewards are: the reward cards, each wired to the adder that grants it, and the three
-- loot chests of the campaign. data/assets/rewards.lua makes the assets of these tables.
local rewards = {}

local function adder(operation) return call(asset "SO_RewardsManager", "SO_RewardsManager." .. operation) end

-- name, picture, the adder; what the card shows as its name.
rewards.cards = {
  { "Card Cash", "cash", "AddCoins", "CASH" },
  { "Card Short Range", "sr_missile", "AddSRMissiles", "SHORT RANGE" },
  { "Card Long Range", "lr_missile", "AddLRMissiles", "LONG RANGE" },
  { "Card Super Missile", "super_missile", "AddSuperMissiles", "SUPER MISSILE" },
  { "Card Flares", "flares", "AddFlares", "FLARES" },
  { "Card Spin Ticket", "ticket", "AddSpinWheelTickets", "SPIN TICKET" },
}

-- The chests after campaign levels: their cards, in the order they come out, and their amounts.
rewards.chests = {
  ["Chest Bronze"] = { { "Card Cash", 3000 }, { "Card Short Range", 10 }, { "Card Flares", 40 } },
  ["Chest Silver"] = { { "Card Cash", 6000 }, { "Card Long Range", 10 }, { "Card Spin Ticket", 1 } },
  ["Chest Gold"] = { { "Card Cash", 12000 }, { "Card Super Missile", 2 }, { "Card Spin Ticket", 2 } },
}

function rewards.assets()
  local made = {}
  for _, card in ipairs(rewards.cards) do
    local name, picture, operation, title = table.unpack(card)
    local art = "rewards/" .. picture
    made[#made + 1] = SO_RewardCard(name) {
      _name = title, _image = art, _icon = art, _clsSprites = { Item = art, Icon = art },
      _onCollect = adder(operation),
    }
  end
  for name, items in pairs(rewards.chests) do made[#made + 1] = SO_Chest(name) { _items = items } end
  return made
end

return rewards
