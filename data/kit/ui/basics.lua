-- What is only looked at: text, icons, shapes, bars and chips.
local theme = require "kit/ui/theme"
local widget = require "kit/ui/widget"
local color, faded, define, pick = theme.color, theme.faded, widget.define, widget.pick
local ui = {}

ui.define = define

-- A bare rectangle to put things in.
ui.group = define({ anchor = "stretch" }, function() return {} end)

-- text; style (a key of `ui.type`); fontSize; color, align, wrap, font. It shrinks rather than overflow.
ui.label = define({ anchor = "stretch", width = 240, height = 36, text = "", style = "heading" }, function(o)
  local style = assert(theme.type[o.style], "unknown text style")
  local size = o.fontSize or style.size
  local own = pick(o, { "text", "color", "align", "wrap", "font" })
  return Text(merge(style, own, { size = size, minSize = size * 0.55 }))
end)

-- symbol (a name from the icon font); color.
ui.icon = define({ size = 32, symbol = "" }, function(o) return Icon(pick(o, { "symbol", "color" })) end)

-- Any fields of `Image`.
ui.image = define({ anchor = "stretch" }, function(o)
  return Image(pick(o, { "color", "shape", "picture", "preserveAspect", "slices", "uvRect", "fill",
                         "fillAmount",
                         "blocksTouches" }))
end)

-- A hairline that fades away to the right. color.
ui.rule = define({ anchor = "stretch-bottom", height = 1.5, color = color.edge }, function(o)
  return Image { color = o.color, shape = { paint = "#FFFFFFB0", paintTo = "#FFFFFF10", sideways = true } }
end)

-- Set either the bar's own `Slider.value` or the `fillAmount` of its "Fill", and leave the other full.
-- value, minValue, maxValue; color.
ui.bar = define({ width = 240, height = 14, value = 1, color = color.accent }, function(o)
  return {
    Image { shape = { slant = 6, paint = "#030914C0", outline = 1, outlineColor = faded(color.edge, 0.4) } },
    Slider(merge(pick(o, { "minValue", "maxValue", "value" }),
                 { fill = "Fill", interactable = false, disabledTint = "#FFFFFF" })),
    ui.group "Track" {
      margin = { 4, 3 },
      ui.image "Fill" { color = o.color, shape = { slant = 4, paint = "#B8B8B8", paintTo = "#FFFFFF",
                                                   sideways = true } },
    },
  }
end)

-- An icon and a number, such as the player's cash. symbol, color; text, shown by the child "Value".
ui.chip = define({ width = 168, height = 44, text = "0", color = color.accent }, function(o)
  return {
    Image { shape = merge(theme.shape.glass, { corners = 0, slant = 12, paint = "#07122AD0" }) },
    ui.icon "Icon" { symbol = o.symbol, color = o.color, anchor = "left", position = { 16, 0 }, size = 26 },
    ui.label "Value" { text = o.text, fontSize = 20, align = "right", margin = { 46, 0, 20, 0 } },
  }
end)

-- A small flag such as "NEW". text; color.
ui.badge = define({ width = 72, height = 24, color = color.accent }, function(o)
  return {
    Image { color = o.color, shape = { slant = 7 } },
    ui.label "Label" { text = o.text, style = "caption", color = color.ink, margin = { 8, 0 } },
  }
end)

-- A key cap, seen on a desktop only. It shows the key bound to its parent (or to `control`), or `text`.
ui.key_hint = define({ anchor = "bottom", position = { 0, -12 }, height = 22, fit = "Width" }, function(o)
  return {
    Image { shape = { corners = 4, paint = "#07122AE0", outline = 1, outlineColor = "#D8ECFF90" } },
    StackLayout { padding = { 7, 0 } },
    KeyHint { label = "Key", control = o.control },
    ui.label "Key" { text = o.text, style = "caption", fontSize = 12, color = color.text, anchor = "center",
                     fit = "Both", Text { letterSpacing = 0.03 } },
  }
end)

return ui
