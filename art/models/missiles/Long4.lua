-- The best radar missile: a ramjet, fed by two ducts.
local missile = require "models/kit/missile"

return missile {
  length = 3.7, radius = 0.1, nose = 0.65, color = "#33373E", nose_color = "#DADDE0",
  bands = { { 1, "#D8392C", width = 0.2 }, { 1.28, "#EDEDE8" } },
  fins = { { from = 3.2, to = 3.65, span = 0.22, sweep = 0.26, color = "#D8392C" } },
  mirror {
    extrude {
      { 0.2, 0.05 }, { -1.45, 0.05 }, { -1.2, -0.07 }, { -0.05, -0.07 },
      axis = "x", from = -0.05, to = 0.05, at = { 0.1, -0.08, 0 }, color = "#7E858D",
    },
  },
}
