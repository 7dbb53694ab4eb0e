-- What the player works: buttons, toggles, tabs, sliders and the input field.
local theme = require "kit/ui/theme"
local widget = require "kit/ui/widget"
local basics = require "kit/ui/basics"
local color, faded, define, pick = theme.color, theme.faded, widget.define, widget.pick
local group, icon, image, label = basics.group, basics.icon, basics.image, basics.label
local ui = {}

local function style_of(options) return assert(theme.button_styles[options.style], "unknown button style") end

-- `plain = true` leaves the `Button` out, for a control of the game's own. `key = true` shows the bound key.
local function pressable(o, outline)
  return {
    Image { shape = merge(outline, style_of(o).paint), blocksTouches = true },
    not o.plain and Button(pick(o, { "onClick", "interactable" })),
    o.key and basics.key_hint "Key Hint" { text = o.key ~= true and o.key or nil } or false,
  }
end

-- text, shown by the child "Label"; symbol; fontSize; style (a key of `ui.button_styles`); onClick.
ui.button = define({ width = 240, height = 64, text = "", style = "secondary" }, function(o)
  local ink = style_of(o).ink
  return {
    pressable(o, theme.cut(14)),
    image "Sheen" {
      anchorMin = { 0, 0.5 }, anchorMax = { 1, 1 }, margin = { 3, 0, 3, 3 },
      shape = { corners = { 12.5, 0, 0, 0 }, chamfer = true, paint = "#FFFFFF26", paintTo = "#FFFFFF08" },
    },
    o.symbol and icon "Icon" { symbol = o.symbol, color = ink, anchor = "left",
                               position = { 18, 0 } } or false,
    label "Label" { text = o.text, color = ink, fontSize = o.fontSize,
                    margin = { o.symbol and 54 or 14, 4, 14, 4 } },
  }
end)

function ui.primary_button(name)
  return function(options) return ui.button(name)(merge({ style = "primary", fontSize = 26 }, options)) end
end

local function centred_icon(o, share)
  local edge = (1 - share) / 2
  return icon "Icon" { symbol = o.symbol, color = o.color or style_of(o).ink, anchorMin = edge,
                       anchorMax = 1 - edge }
end

-- symbol, color; style; onClick.
ui.icon_button = define({ size = 60, style = "secondary" }, function(o)
  return { centred_icon(o, 0.58), pressable(o, theme.cut(11)) }
end)

-- For the thumbs in flight. symbol, color; style; onClick.
ui.round_button = define({ size = 96, style = "glass" }, function(o)
  return {
    image "Ring" { margin = 6, shape = { round = true, paint = color.clear, outline = 1,
                                         outlineColor = faded(style_of(o).ink, 0.22) } },
    centred_icon(o, 0.52),
    pressable(o, { round = true }),
  }
end)

local function switch_side(name, side, track, knob, text_color)
  return image(name) {
    margin = { 0, 8 }, shape = theme.cut(9, track),
    image "Knob" { anchor = side, position = { side == "left" and 5 or -5, 0 }, size = { 38, 26 },
                   color = knob,
                   shape = theme.cut(6, { paintTo = "#C8C8C8" }) },
    label "State" { text = name:upper(), style = "caption", color = text_color,
                    margin = side == "left" and { 44, 0, 4, 0 } or { 4, 0, 44, 0 } },
  }
end

-- The two faces of a switch, "Off" and over it "On".
function ui.switch_sides()
  local lit = { paint = "#353B35", outline = 1.5, outlineColor = color.accent }
  return {
    switch_side("Off", "left", merge(theme.shape.well, theme.cut(9)), color.muted, color.muted),
    switch_side("On", "right", lit, color.accent, color.accent),
  }
end

-- isOn; onValueChanged.
ui.toggle = define({ width = 100, height = 52 }, function(o)
  return {
    Toggle(merge(pick(o, { "isOn", "onValueChanged", "interactable" }),
                 { shownWhenOn = { "On" }, shownWhenOff = { "Off" } })),
    ui.switch_sides(),
  }
end)

local function tab(entry, selected)
  local slanted = { corners = 0, slant = 14 }
  return image(entry.name or entry.text) {
    grow = 1, shape = merge(theme.shape.glass, slanted),
    Toggle { exclusive = true, isOn = selected, shownWhenOn = { "Selected", entry.page },
             shownWhenOff = { "Label" },
             onValueChanged = entry.onValueChanged },
    label "Label" { text = entry.text, fontSize = 18, color = color.muted, margin = { 16, 0 } },
    image "Selected" {
      shape = merge(theme.button_styles.primary.paint, slanted, { glow = 0 }),
      label "Selected Label" { text = entry.text, fontSize = 18, color = color.ink, margin = { 16, 0 } },
    },
  }
end

-- tabs = { { text = "JETS", page = "Jets Page", name = ..., onValueChanged = ... }, ... }; selected, from 1.
ui.tabs = define({ width = 480, height = 52, selected = 1 }, function(o)
  local body = { StackLayout { spacing = -8, stretch = true } }
  for i, entry in ipairs(o.tabs) do body[#body + 1] = tab(entry, i == o.selected) end
  return body
end)

-- value, minValue, maxValue, wholeNumbers; onValueChanged; color.
ui.slider = define({ width = 320, height = 52, color = color.accent }, function(o)
  local fields = pick(o, { "value", "minValue", "maxValue", "wholeNumbers", "onValueChanged",
                           "interactable" })
  return {
    Slider(merge(fields, { fill = "Fill", handle = "Handle", pressedTint = { 1.15, 1.15, 1.15 } })),
    image "Track" {
      anchor = "stretch-x", height = 10, margin = { 12, 0 }, shape = merge(theme.shape.well, { corners = 0 }),
      image "Fill" { margin = { 0, 2 }, color = o.color,
                     shape = { paint = "#A0A0A0", paintTo = "#FFFFFF", sideways = true } },
      image "Handle" { size = { 22, 34 }, shape = theme.cut(7, { paintTo = "#B9CCE4", glow = 6,
                                                                  glowColor = "#00000070" }) },
    },
  }
end)

-- text, placeholder, characterLimit; onValueChanged, onEndEdit.
ui.input_field = define({ width = 360, height = 56, placeholder = "" }, function(o)
  local fields = pick(o, { "text", "characterLimit", "onValueChanged", "onEndEdit", "interactable" })
  return {
    Image { shape = theme.shape.well },
    InputField(merge(fields, { label = "Text", placeholder = "Placeholder", caret = "Caret" })),
    group "Line" {
      margin = { 18, 0 },
      label "Placeholder" { text = o.placeholder, style = "body", color = faded(color.muted, 0.7),
                            align = "left" },
      label "Text" { align = "left",
                     image "Caret" { anchor = "left", size = { 2, 28 }, color = color.accent } },
    },
  }
end)

return ui
