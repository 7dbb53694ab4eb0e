return {
  name = "First Flight",
  briefing = "Welcome to the squadron, pilot. Show us that you can handle her: "
    .. "follow the arrow and fly through all ten rings.",
  objective = "FLY THROUGH THE RINGS",
  map = "Pacific", weather = "morning",
  cash = 2000, xp = 250,
  chest = "Chest Bronze",

  start = { 0, 1400, -3000 },
  rings = {
    { 0, 1400, -2400 }, { 90, 1450, -1750 }, { -80, 1530, -1100 }, { -400, 1480, -500 },
    { -450, 1380, 200 }, { -120, 1320, 850 }, { 480, 1380, 1300 },
    { 1200, 1500, 1450 }, { 1850, 1620, 1100 }, { 2150, 1520, 400 },
  },
}
