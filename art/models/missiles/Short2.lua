-- A nimbler heat-seeker with two rows of foreplanes.
local missile = require "models/kit/missile"

return missile {
  length = 2.8, radius = 0.085, nose = 0.32, blunt = true, color = "#AEB8C2", nose_color = "#22262C",
  bands = { { 1, "#2A78E0", width = 0.16 }, { 1.5, "#F0C63C" } },
  fins = {
    { from = 0.3, to = 0.52, span = 0.14, sweep = 0.14 },
    { from = 0.56, to = 0.86, span = 0.19, sweep = 0.16, rake = 0.06 },
    { from = 2.15, to = 2.72, span = 0.22, sweep = 0.4, color = "#2A78E0" },
  },
}
