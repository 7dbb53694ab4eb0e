-- The small pieces that the head-up display is made of.
local ui = require "kit/ui"
local color = ui.color

local parts = {}

function parts.text(name, options)
  return ui.label(name)(merge({ style = "hud" }, options)) { Text { outlineColor = "#04101CB0" } }
end

-- A stroke of the display's green, with a shade that keeps it visible against cloud.
function parts.stroke(name, options)
  return ui.image(name)(merge({ color = color.hud, shape = { glow = 1.5, glowColor = "#00000050" } },
                              options))
end

-- A thin bar that its `Slider` fills. color; vertical; maxValue.
function parts.gauge(name, options)
  return ui.image(name)(merge(options, { color = "#04101C70" })) {
    Slider {
      fill = "Fill", interactable = false, disabledTint = "#FFFFFF", vertical = options.vertical,
      maxValue = options.maxValue,
    },
    ui.image "Fill" { color = options.color },
  }
end

local function blink(dimmest, seconds)
  return { { ".", "CanvasGroup.alpha", { { 0, 1 }, { seconds / 2, dimmest }, { seconds, 1 } } } }
end

function parts.blinking(seconds)
  return { CanvasGroup {}, Animator { states = { { "Blink", tracks = blink(0.4, seconds), loop = true } } } }
end

-- Blinks while its animator's flag "flash" is set.
function parts.flashing(dimmest)
  return {
    CanvasGroup {},
    Animator {
      states = {
        { "Steady", tracks = { { ".", "CanvasGroup.alpha", { { 0, 1 } } } } },
        { "Flashing", tracks = blink(dimmest, 0.5), loop = true },
      },
      transitions = {
        { "Steady", "Flashing", when = { flash = true } },
        { "Flashing", "Steady", when = { flash = false } },
      },
    },
  }
end

return parts
