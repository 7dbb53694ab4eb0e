-- The surface-to-air missile of turrets and ships.
local missile = require "models/kit/missile"

return missile {
  length = 4.6, radius = 0.19, nose = 1.1, color = "#6B7259", nose_color = "#D8392C",
  bands = { { 1.3, "#EDEDE8", width = 0.16 }, { 3.1, "#24272B", width = 0.12 } },
  fins = {
    { from = 1.9, to = 2.9, span = 0.36, sweep = 0.8, color = "#4E5441" },
    { from = 3.7, to = 4.55, span = 0.48, sweep = 0.55, color = "#4E5441" },
  },
}
