-- A window that stops the game to say one thing: a symbol, a few lines and a button or two.
local ui = require "kit/ui"

-- title; symbol, color; text; window.
return ui.define({ anchor = "stretch", window = { 680, 430 }, color = ui.color.accent }, function(o)
  return ui.dialog "Notice" {
    title = o.title, window = o.window,
    ui.image "Halo" {
      anchor = "top", size = 104,
      shape = { round = true, paint = ui.faded(o.color, 0.14), outline = 2, outlineColor = o.color, glow = 14,
                glowColor = ui.faded(o.color, 0.25) },
      ui.icon "Symbol" { symbol = o.symbol, color = o.color, size = 60 },
    },
    ui.label "Message" { text = o.text, style = "body", fontSize = 22, anchor = "stretch-top",
                         position = { 0, -118 },
                         height = 70 },
  }
end, "Body")
