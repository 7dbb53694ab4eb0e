-- The colours, type and shapes of the whole interface.
local color = {
  text = "#FFFFFF",
  muted = "#9DB4D0",
  accent = "#FBE25D",
  hud = "#5CFF9A",
  threat = "#FF4D45",
  ally = "#51ABE1",
  ink = "#0A1426",
  edge = "#6FA5DC",
  clear = "#00000000",
}

-- A "#RRGGBB" colour at an opacity from 0 to 1.
local function faded(hex, opacity)
  return ("%s%02X"):format(hex:sub(1, 7), math.floor(opacity * 255 + 0.5))
end

-- The interface's silhouette: two opposite corners cut off.
local function cut(size, shape) return merge({ corners = { size, 0, size, 0 }, chamfer = true }, shape) end

local shadow = { shadow = { 0, -1.5 }, shadowColor = "#00000080" }

return {
  color = color,
  faded = faded,
  cut = cut,

  -- Fields of `Text`.
  type = {
    display = merge(shadow, { font = "Bold", size = 56, letterSpacing = 0.08, shadow = { 0, -3 } }),
    title = merge(shadow, { font = "Bold", size = 30, letterSpacing = 0.08 }),
    heading = { font = "Bold", size = 22, letterSpacing = 0.05 },
    body = { size = 20, wrap = true, lineHeight = 1.35 },
    caption = { font = "Bold", size = 14, letterSpacing = 0.12, color = color.muted },
    number = { font = "Bold", size = 24, color = color.accent },
    hud = { font = "Mono", size = 20, color = color.hud, outline = 1, outlineColor = "#00200C90" },
  },

  -- Values of `Image.shape`.
  shape = {
    panel = cut(18, {
      paint = "#14284AE8", paintTo = "#081223EE", outline = 1.5, outlineColor = faded(color.edge, 0.45),
    }),
    card = cut(12, {
      paint = "#24426CB0", paintTo = "#152A4AB0", outline = 1, outlineColor = faded(color.edge, 0.35),
    }),
    selected = cut(12, {
      paint = "#2F5488D0", paintTo = "#19335AD0", outline = 2, outlineColor = color.accent,
      glow = 10, glowColor = faded(color.accent, 0.35),
    }),
    well = cut(8, { paint = "#030914B8", outline = 1, outlineColor = faded(color.edge, 0.3) }),
    glass = cut(10, { paint = "#0A1830A8", outline = 1, outlineColor = faded(color.edge, 0.4) }),
  },

  -- The paint of each style of button, and the colour of what is written on it.
  button_styles = {
    primary = {
      ink = color.ink,
      paint = { paint = "#FFEE80", paintTo = "#F0B62C", outline = 1.5, outlineColor = "#FFF8C8",
                glow = 12, glowColor = "#FBD24050" },
    },
    secondary = {
      ink = color.text,
      paint = { paint = "#2C5286F0", paintTo = "#152C50F0", outline = 1.5, outlineColor = "#7FB4E8B0" },
    },
    positive = {
      ink = color.text,
      paint = { paint = "#35B86C", paintTo = "#15703E", outline = 1.5, outlineColor = "#9CF5C0D0" },
    },
    danger = {
      ink = color.text,
      paint = { paint = "#E0483F", paintTo = "#8E1D1C", outline = 1.5, outlineColor = "#FFA39BD0" },
    },
    glass = {
      ink = color.text,
      paint = { paint = "#16305478", paintTo = "#07112498", outline = 2, outlineColor = "#D8ECFF90" },
    },
  },
}
