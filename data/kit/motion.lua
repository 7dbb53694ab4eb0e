-- Entrances for widgets, to put among their items. They play whenever the widget is shown, even in a pause.
local motion = {}

local function play(tracks) return AnimationSequence { realTime = true, clip = { tracks = tracks } } end

local function appear(delay, seconds)
  return { ".", "CanvasGroup.alpha", { { delay, 0 }, { delay + seconds, 1 } } }
end

function motion.fade(delay, seconds)
  return { CanvasGroup {}, play { appear(delay or 0, seconds or 0.25) } }
end

-- Along the axis "x" or "y", between two values of the widget's `position`.
function motion.slide(axis, from, to, delay)
  delay = delay or 0
  local glide = { ".", "UiRect.position." .. axis, { { delay, from }, { delay + 0.4, to, "OutCubic" } } }
  return { CanvasGroup {}, play { appear(delay, 0.25), glide } }
end

-- From the scale `from` to the widget's own size.
function motion.pop(delay, from)
  delay = delay or 0
  local settle = { ".", "scale", { { delay, from or 0.6 }, { delay + 0.35, 1, "OutBack" } } }
  return { CanvasGroup {}, play { appear(delay, 0.15), settle } }
end

return motion
