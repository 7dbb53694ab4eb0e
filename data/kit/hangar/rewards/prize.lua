-- The card that shows a prize as it is won: the prize over turning rays on a shade, with a caption above. Its
-- window fills in "Prize/Icon" and "Prize/Count" and plays "clip", which pops the prize in.
--   prize(name) { caption = "COLLECTED", rays = { y, size }, glow = true, ... }
-- glow fades the rays in with the prize; further items go on the card after the caption.
local ui = require "kit/ui"
local loot = require "kit/mission/loot"

return function(name)
  return function(o)
    local rays = o.rays or { 10, 440 }
    local count = o.count or { -80, 52 }
    local tracks = { { "Prize", "scale", { { 0, 0.3 }, { 0.45, 1, "OutBack" } } } }
    if o.glow then tracks[2] = { "Rays", "Image.color.a", { { 0, 0 }, { 0.5, 0.8 } } } end
    local card = {
      active = false,
      ui.image "Shade" { color = o.shade or "#020610E8", blocksTouches = true },
      ui.image "Rays" { anchor = "center", position = { 0, rays[1] }, size = rays[2], picture = "rewards/rays",
                        loot.turning(30) },
      ui.group "Prize" {
        anchor = "center", size = { 300, 300 },
        ui.image "Icon" { anchor = "center", position = { 0, 30 }, size = o.icon or 150, preserveAspect = true },
        ui.label "Count" { anchor = "center", position = { 0, count[1] }, size = { 300, 60 }, style = "display",
                           fontSize = count[2], color = ui.color.accent },
      },
      ui.label "Caption" { anchor = "top", position = { 0, o.caption_y or -30 }, size = { 500, 40 },
                           text = o.caption, style = "title", color = o.caption_color },
    }
    for _, item in ipairs(o) do card[#card + 1] = item end
    card[#card + 1] = Animator { states = { { "Idle" }, { "clip", tracks = tracks } } }
    return ui.group(name)(card)
  end
end
