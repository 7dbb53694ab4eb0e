-- What the hangar's full-screen pages share: a back arrow in the corner and a title beside it.
local ui = require "kit/ui"
local menu = require "kit/hangar/menu"
local page = {}

-- A card that stays readable over the busy deck.
page.card = merge(ui.shape.card, { paint = "#1F3A62F0", paintTo = "#0D1C36F4" })

-- Darkens the deck behind a page, most at the top and bottom where the page has its words and buttons.
function page.shade()
  return ui.group "Shade" {
    margin = -2,
    ui.image "Top" { anchorMin = { 0, 0.5 }, anchorMax = { 1, 1 }, shape = { paint = "#020610D8", paintTo = "#02061070" } },
    ui.image "Bottom" { anchorMin = { 0, 0 }, anchorMax = { 1, 0.5 },
                        shape = { paint = "#02061070", paintTo = "#020610C8" } },
  }
end

function page.back(name, onClick)
  return ui.icon_button(name) { symbol = "arrow_back", anchor = "top-left", position = { 24, -18 }, size = 60,
                                onClick = onClick }
end

-- kicker: a small word above the title.
function page.title(text, kicker)
  return ui.group "Heading" {
    anchor = "stretch-top", height = 92,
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
      page.shade(),
      page.back("Back", menu.switch(name, back)),
      page.title(title, kicker),
      items,
    }
  end
end

return page
