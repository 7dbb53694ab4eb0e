-- The first radar missile, with big delta wings at its waist.
local missile = require "models/kit/missile"

return missile {
  length = 3.6, radius = 0.105, nose = 0.6, color = "#E6E8EA", nose_color = "#C9C2B0",
  bands = { { 1.05, "#F0C63C" }, { 2.2, "#7A4E2C" } },
  fins = {
    { from = 1.25, to = 1.9, span = 0.3, sweep = 0.62 },
    { from = 2.95, to = 3.55, span = 0.26, sweep = 0.57 },
  },
}
