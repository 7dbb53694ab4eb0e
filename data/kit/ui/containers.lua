-- What holds other widgets: screens, panels, dialogs, rows, columns, grids and scrolling lists.
local theme = require "kit/ui/theme"
local widget = require "kit/ui/widget"
local basics = require "kit/ui/basics"
local controls = require "kit/ui/controls"
local color, faded, define, pick = theme.color, theme.faded, widget.define, widget.pick
local group, image, label = basics.group, basics.image, basics.label
local ui = {}

local HEADER_HEIGHT = 72

-- A canvas over the whole window, at least 1280 by 720. order: higher is in front.
ui.screen = define({ anchor = "stretch" }, function(o)
  return { layer = "UI", Canvas { sortOrder = o.order } }
end)

-- Dims what is behind it and keeps touches from it. opacity; onClick.
ui.backdrop = define({ anchor = "stretch", margin = -2, opacity = 0.72 }, function(o)
  return {
    Image { color = faded("#020610", o.opacity), blocksTouches = true },
    o.onClick and PointerEvents { onClick = o.onClick } or false,
  }
end)

-- style: a key of `ui.shape`.
ui.panel = define({ anchor = "stretch", style = "panel" }, function(o)
  local function corner_mark(anchor, x)
    return image "Mark" { anchor = anchor, position = { x, 0 }, size = { 56, 3 }, ignoreLayout = true,
                          color = color.accent, shape = { slant = 3 } }
  end
  return {
    Image { shape = assert(theme.shape[o.style], "unknown panel style"), blocksTouches = true },
    o.style == "panel" and { corner_mark("top-left", 17), corner_mark("bottom-right", -17) },
  }
end)

-- A title behind two slanted stripes. text, shown by the child "Title".
ui.header = define({ anchor = "stretch-top", height = HEADER_HEIGHT }, function(o)
  local function stripe(x, width, opacity)
    return image "Stripe" { anchor = "left", position = { x, 0 }, size = { width, 26 }, shape = { slant = 9 },
                            color = faded(color.accent, opacity) }
  end
  return {
    stripe(26, 17, 1),
    stripe(39, 13, 0.5),
    label "Title" { text = o.text, style = "title", align = "left", margin = { 66, 0, 84, 0 } },
  }
end)

-- A window over a backdrop; its items go into "Body".
-- title; window, its size; onClose gives it a "Close" button.
ui.dialog = define({ anchor = "stretch", window = { 680, 420 } }, function(o)
  return {
    ui.backdrop "Backdrop" {},
    ui.panel "Window" {
      size = o.window,
      Image { shape = { paint = "#162C52FA", paintTo = "#091427FA", glow = 26, glowColor = "#00000080" } },
      image "Band" {
        anchor = "stretch-top", height = HEADER_HEIGHT - 3, position = { 0, -3 }, margin = { 2, 0 },
        shape = { corners = { 16, 0, 0, 0 }, chamfer = true, paint = faded(color.edge, 0.26),
                  paintTo = faded(color.edge, 0.02), sideways = true },
        basics.rule "Rule" {},
      },
      ui.header "Header" {
        text = o.title,
        o.onClose and controls.icon_button "Close" {
          symbol = "close", anchor = "right", position = { -12, -1 }, size = 52, onClick = o.onClose,
        } or false,
      },
      group "Body" { margin = { 28, 26, 28, HEADER_HEIGHT + 22 } },
    },
  }
end, "Body")

local function stack(o, vertical)
  return StackLayout(merge(pick(o, { "spacing", "padding", "align", "stretch" }), { vertical = vertical }))
end

local function grid(o)
  return GridLayout(pick(o, { "cell", "columns", "rows", "spacing", "padding", "align" }))
end

-- spacing, padding, align; stretch. Give the children sizes, or `grow = 1`.
ui.row = define({ anchor = "stretch", spacing = 16 }, function(o) return stack(o, false) end)
ui.column = define({ anchor = "stretch", spacing = 12 }, function(o) return stack(o, true) end)

-- cell; columns or rows; spacing, padding, align.
ui.grid = define({ anchor = "stretch", spacing = 12, align = "top" }, grid)

-- Its items go into "Content": a column, a row when `horizontal`, or a grid when there is a `cell`.
-- view: a type derived from `ScrollView` to use instead.
ui.scroll_list = define({ anchor = "stretch", spacing = 12, stretch = true }, function(o)
  local sideways = o.horizontal or false
  local layout = merge({ align = sideways and "left" or "top" }, o)
  return {
    (o.view or ScrollView) { content = "Viewport/Content", thumb = "Scroll Bar/Thumb", horizontal = sideways,
                             vertical = not sideways },
    group "Viewport" {
      margin = sideways and { 0, 12, 0, 0 } or { 0, 0, 12, 0 },
      Mask {},
      group "Content" {
        anchor = sideways and "stretch-left" or "stretch-top", fit = sideways and "Width" or "Height",
        o.cell and grid(layout) or stack(layout, not sideways),
      },
    },
    group "Scroll Bar" {
      anchor = sideways and "stretch-bottom" or "stretch-right", size = sideways and { 0, 4 } or { 4, 0 },
      image "Thumb" { color = faded(color.edge, 0.7) },
    },
  }
end, "Content")

return ui
