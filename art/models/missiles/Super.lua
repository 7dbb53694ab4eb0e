-- The super missile: fat, gold-nosed and unmistakable on the wing.
local missile = require "models/kit/missile"

return missile {
  length = 3.7, radius = 0.18, nose = 0.95, color = "#EFEFEA", nose_color = "#F0B62C",
  bands = { { 1.05, "#D8392C", width = 0.22 }, { 1.36, "#D8392C" }, { 2.6, "#24272B", width = 0.14 } },
  fins = {
    { from = 1.5, to = 2.4, span = 0.12, sweep = 0.6, color = "#24272B" },
    { from = 2.85, to = 3.65, span = 0.27, sweep = 0.55, color = "#D8392C" },
  },
}
