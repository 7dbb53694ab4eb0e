-- What the screen shows now: `shows "PLAY"` asks for a whole text, `shows_part` for a piece of one.
local screen = {}

function screen.shows(wanted)
  for _, text in ipairs(texts()) do
    if text == wanted then return true end
  end
  return false
end

function screen.shows_part(wanted)
  for _, text in ipairs(texts()) do
    if text:find(wanted, 1, true) then return true end
  end
  return false
end

return screen
