-- A heavy radar missile whose wings run half its length.
local missile = require "models/kit/missile"

return missile {
  length = 3.8, radius = 0.14, nose = 0.75, color = "#D9D2BC", nose_color = "#5E6A4C",
  bands = { { 1.1, "#F0C63C" }, { 1.25, "#F0C63C" } },
  fins = {
    { from = 1.7, to = 3.35, span = 0.19, sweep = 1.35, color = "#5E6A4C" },
    { from = 3.42, to = 3.75, span = 0.2, sweep = 0.04, color = "#5E6A4C" },
  },
}
