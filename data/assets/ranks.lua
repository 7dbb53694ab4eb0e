-- The twenty ranks, which the experience bands of the rank widget also follow, and their badges.
local NAMES = {
  "Cadet", "Pilot Officer", "Flying Officer", "Flight Lieutenant", "Squadron Leader", "Wing Commander",
  "Group Captain", "Air Commodore", "Air Vice-Marshal", "Air Marshal",
}
local BADGES = #NAMES
local ROMAN = { "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X" }

local function first_xp(rank) return rank == 1 and 0 or 750 * 2 ^ (rank - 2) - 250 end

local function name(rank) return NAMES[rank] or "Sky Legend " .. ROMAN[rank - BADGES] end

-- How much of each rank achievement a rank stands for.
local function achievement(rank)
  local level = math.min(rank, BADGES)
  local function share(goal) return math.min(level, goal) * 100 / goal end
  return { LevelUp = share(3), SeasonedPilot = share(5), SkiesConqueror = share(7), EliteAviator = share(10) }
end

local ranks = {}
for rank = 1, 20 do
  local badge = "ranks/" .. math.min(rank, BADGES)
  local first, next = math.floor(first_xp(rank)), math.floor(first_xp(rank + 1))
  ranks[rank] = SO_Rank(("Rank %02d"):format(rank)) {
    _clsRank = { Rank = name(rank), Description = ("From %d experience."):format(first), XpRequired = first,
                 MaxXp = next - 1, RankSprite = badge },
    _rank = name(rank), _description = ("From %d experience."):format(first), _xpRequired = first,
    _rankSprite = badge, ClsAchievement = achievement(rank),
  }
end

-- The same ranks by the experience that each takes.
local xps = {}
for rank = 1, 20 do
  local first = math.floor(first_xp(rank))
  xps[rank] = SO_PlayerXp(("Rank %02d Experience"):format(rank)) {
    _rank = name(rank), _description = ("From %d experience."):format(first), _xpRequired = first,
    _rankSprite = "ranks/" .. math.min(rank, BADGES),
  }
end

return {
  ranks, xps,
  SO_Ranks "SO_Ranks" { _soRanks = ranks, _soXps = xps },
  SO_PlayerRanks "SO_PlayerRanks" { _soPlayerRanks = ranks, _soPlayerXps = xps },
}
