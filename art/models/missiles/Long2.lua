-- A slimmer radar missile with clipped fins.
local missile = require "models/kit/missile"

return missile {
  length = 3.65, radius = 0.095, nose = 0.6, color = "#A3ADB7", nose_color = "#F2F2EE",
  bands = { { 1.1, "#2A78E0", width = 0.18 }, { 2.3, "#F0C63C" } },
  fins = {
    { from = 1.6, to = 2, span = 0.16, sweep = 0.3 },
    { from = 3.15, to = 3.6, span = 0.2, sweep = 0.28, color = "#2A78E0" },
  },
}
