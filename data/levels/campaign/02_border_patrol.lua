return {
  name = "Border Patrol",
  briefing = "Hostile fighters have crossed the coast. Hold one in your sights until the lock turns red, then fire. None may get home.",
  objective = "SHOOT DOWN THE INTRUDERS",
  map = "England", weather = "noon",
  cash = 3000, xp = 350,

  start = { 0, 1700, -2600 },
}
