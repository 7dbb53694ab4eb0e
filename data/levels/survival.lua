-- The survival mode's fifty waves. Each is one round of the enemy spawner: so many fighters of one difficulty and
-- jet, with the life, speeds (km/h) and pay per kill of its row. The first six waves never shoot back; from the
-- seventh the fighters attack, from the nineteenth they also dodge, and every fifth wave brings one more. A kill
-- pays from 80 to 670: in a minute, survival earns between a third and a half of what a campaign level pays.
local BANDS = {
  { from = 1, difficulty = "Easy", jets = { "F5", "F4", "Mirage2000" }, life = 100, per_wave = 30,
    count = { 2, 2, 3, 3, 3, 3 } },
  { from = 7, difficulty = "Medium", jets = { "Mig29", "F16", "Mig29", "F18" }, life = 320, per_wave = 35,
    count = { 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4 } },
  { from = 19, difficulty = "Hard", jets = { "Rafale", "F18", "Rafale", "Mig29" }, life = 800, per_wave = 40,
    count = { 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4 } },
  { from = 35, difficulty = "Ultimate", jets = { "J20", "F22", "J20", "F35" }, life = 1450, per_wave = 50,
    count = { 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4 } },
}

local function band_of(wave)
  local found
  for _, band in ipairs(BANDS) do
    if wave >= band.from then found = band end
  end
  return found
end

local function round_to(value, step) return math.floor(value / step + 0.5) * step end

local waves = {}
for wave = 1, 50 do
  local band = band_of(wave)
  local step = wave - band.from
  waves[wave] = {
    difficulty = band.difficulty,
    jet = band.jets[step % #band.jets + 1],
    count = band.count[step + 1] + (wave % 5 == 0 and 1 or 0),
    life = band.life + band.per_wave * step,
    cruise = 480 + 5 * (wave - 1),
    top = 800 + 12 * (wave - 1),
    cash = round_to(80 + 12 * (wave - 1), 5),
    xp = 15 + (wave - 1) * 8 // 5,
  }
end

return {
  name = "Island Last Stand",
  briefing = "Wave after wave of fighters is coming, each stronger than the last. Hold the sky for as long "
    .. "as you can: every kill pays, and the next sortie takes off from the wave you reach.",
  map = "Pacific", weather = "sunset",
  start = { 0, 1700, -2600 },
  waves = waves,
}
