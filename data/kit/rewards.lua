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

-- description, goal, target, and the picture and count of the reward that a claim shows: quests are kept for
-- the record and pay nothing. Quests are kept under their place.
local QUESTS = {
  { "Claim a daily reward", "COLLECT_DAILY_REWARDS", 1, "cash", 1000 },
  { "Complete a mission", "COMPLETE_MISSION", 1, "sr_missile", 10 },
  { "Claim daily rewards on three days", "COLLECT_DAILY_REWARDS", 3, "ticket", 2 },
  { "Complete five missions", "COMPLETE_MISSION", 5, "cash", 8000 },
  { "Claim daily rewards on seven days", "COLLECT_DAILY_REWARDS", 7, "super_missile", 3 },
  { "Complete fifteen missions", "COMPLETE_MISSION", 15, "ticket", 5 },
}

-- The manager, in the hangar and in every mission, so that passes count.
function rewards.quest_manager()
  local list = {}
  for n, entry in ipairs(QUESTS) do
    local description, goal, target, picture, count = table.unpack(entry)
    list[n] = { index = n - 1, goal = goal, maxValue = target, description = description,
                rewards = { icon = "rewards/" .. picture, count = count } }
  end
  return QuestManager { quests = list }
end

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
