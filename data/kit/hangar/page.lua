-- What the hangar's full-screen pages share: a back arrow in the corner and a title beside it.
local ui = require "kit/ui"
local menu = require "kit/hangar/menu"
local page = {}

function page.back(name, onClick)
  return ui.icon_button(name) { symbol = "arrow_back", anchor = "top-left", position = { 24, -18 }, size = 60,
                                onClick = onClick }
end

-- kicker: a small word above the title.
function page.title(text, kicker)
  return ui.group "Heading" {
    anchor = "stretch-top", height = 92,
    ui.image "Shade" { anchor = "stretch-top", height = 150, margin = { -2, 0 }, position = { 0, 2 },
                       shape = { paint = "#020610C8", paintTo = "#02061000" } },
    ui.label "Kicker" { text = kicker, style = "caption", align = "left", anchor = "top-left",
                        position = { 100, -16 }, size = { 480, 22 } },
    ui.label "Title" { text = text, style = "title", fontSize = 34, align = "left", anchor = "top-left",
                       position = { 98, -36 }, size = { 640, 44 } },
  }
end

-- A page, hidden at first, whose back arrow returns to the panel `back`.
function page.page(name, back, title, kicker)
  return function(items)
    return ui.group(name) {
      active = false,
      page.back("Back", menu.switch(name, back)),
      page.title(title, kicker),
      items,
    }
  end
end

return page
