-- The first heat-seeker: small pointed foreplanes and big square tail fins.
local missile = require "models/kit/missile"

return missile {
  length = 2.8, radius = 0.075, nose = 0.3, blunt = true, color = "#E6E8EA", nose_color = "#3C4148",
  bands = { { 0.85, "#F0C63C" }, { 1.35, "#7A4E2C" } },
  fins = {
    { from = 0.3, to = 0.65, span = 0.17, sweep = 0.33 },
    { from = 2.15, to = 2.75, span = 0.22, sweep = 0.3, color = "#C9CDD1" },
  },
}
