-- A soft white light with a hot centre, to be tinted.
local p = require "pictures/kit/particles"

return {
  size = 128,
  pixel = function(u, v)
    local _, _, distance = p.centred(u, v)
    return 1, (0.45 * p.bell(distance, 0.2) + 0.55 * p.bell(distance, 0.5)) * p.rim(distance)
  end,
}
