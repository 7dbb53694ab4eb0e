-- "Enemy Carrier", "Ally Cargo Ship" and so on, for everything in kit/units/targets.lua.
local installation = require "kit/units/installation"

local templates = {}
for kind, spec in pairs(require "kit/units/targets") do
  for _, side in ipairs { "Enemy", "Ally" } do
    templates[side .. " " .. kind] = installation.template(kind, spec, side)
  end
end
return templates
