-- A heat-seeker that steers with its tail and lifts with long strakes.
local missile = require "models/kit/missile"

return missile {
  length = 2.9, radius = 0.08, nose = 0.3, blunt = true, color = "#6F7B5A", nose_color = "#C8A24A",
  bands = { { 0.6, "#F0C63C" }, { 0.75, "#F0C63C" } },
  fins = {
    { from = 1.15, to = 2.35, span = 0.08, sweep = 0.25 },
    { from = 2.5, to = 2.85, span = 0.18, sweep = 0.14, rake = 0.05 },
  },
}
