-- The best heat-seeker: black, slim and almost bare.
local missile = require "models/kit/missile"

return missile {
  length = 3, radius = 0.08, nose = 0.34, blunt = true, color = "#33373E", nose_color = "#D8392C",
  bands = { { 0.95, "#D8392C", width = 0.2 }, { 1.22, "#EDEDE8" } },
  fins = {
    { from = 0.42, to = 0.75, span = 0.12, sweep = 0.27, color = "#9AA1A9" },
    { from = 2.5, to = 2.95, span = 0.17, sweep = 0.28, color = "#D8392C" },
  },
}
