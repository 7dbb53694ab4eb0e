return {
  name = "Desert Hammer",
  briefing = "An enemy radar post is guiding raids across the dunes. Silence its guns, then flatten the radar and the fuel dump.",
  objective = "DESTROY THE RADAR POST",
  map = "Africa", weather = "desert", kind = "Ground",
  cash = 4000, xp = 450,

  start = { 0, 1400, -4500 },
}
