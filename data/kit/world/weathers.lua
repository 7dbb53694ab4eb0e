-- The times of day. `sun` is its height above the horizon and the yaw of its light: 180 shines in the face of
-- a jet that flies along +z, 90 comes from its left. `fields` are those of `VerdexWeather`.

return {
  morning = {
    sun = { 21, 122 }, glow = 0.6,
    fields = {
      colorLight = "#FFE6BE", colorAmbient = "#74849E", colorSky = "#3C74C4", colorSkySun = "#8CB4E0",
      colorHorizon = "#C2D2E6", colorHorizonSun = "#FFEBCC", colorClouds = "#FFF4E6", colorWater = "#12466A",
      fogStart = 2200, fogEnd = 30000, closeCloudsNum = 42,
    },
  },
  noon = {
    sun = { 46, 250 }, glow = 0.5,
    fields = {
      colorLight = "#FFF6E2", colorAmbient = "#68768E", colorSky = "#2462C4", colorSkySun = "#5A9AE2",
      colorHorizon = "#B2D0EE", colorHorizonSun = "#E2EEF8", colorClouds = "#FFFFFF", colorWater = "#0A4474",
      fogStart = 2500, fogEnd = 32000, closeCloudsNum = 44,
    },
  },
  sunset = {
    sun = { 10, 204 }, glow = 0.75,
    fields = {
      colorLight = "#FFBC78", colorAmbient = "#8886A6", colorSky = "#2C4488", colorSkySun = "#8A78A4",
      colorHorizon = "#A890AC", colorHorizonSun = "#FFB474", colorClouds = "#FFC8A0", colorWater = "#1A2E52",
      fogStart = 3000, fogEnd = 32000, closeCloudsNum = 40,
    },
  },
  overcast = {
    sun = { 40, 110 }, glow = 0.12, overcast = 0.9, disc = false, rain = true,
    fields = {
      colorLight = "#787A7C", colorAmbient = "#8A929C", colorSky = "#66727F", colorSkySun = "#8E98A2",
      colorHorizon = "#9CA8B2", colorHorizonSun = "#BCC2C6", colorClouds = "#B4BCC4", colorWater = "#203C4A",
      fogStart = 1500, fogEnd = 22000, closeCloudsNum = 64,
    },
  },
  night = {
    sun = { 17, 162 }, glow = 0.25, stars = true, disc = "Moon",
    fields = {
      colorLight = "#7C96C4", colorAmbient = "#40507A", colorSky = "#060C24", colorSkySun = "#101E44",
      colorHorizon = "#1C2C50", colorHorizonSun = "#38507E", colorClouds = "#52648C", colorWater = "#06142A",
      fogStart = 1500, fogEnd = 24000, closeCloudsNum = 30,
    },
  },
  -- `updateNow` turns the fog to dust and calls off the close clouds.
  desert = {
    sun = { 33, 105 }, glow = 0.7,
    fields = {
      colorLight = "#FFF0D2", colorAmbient = "#7C7C88", colorSky = "#3C7CC4", colorSkySun = "#90B8DC",
      colorHorizon = "#D6CDBD", colorHorizonSun = "#F4E6CE", colorClouds = "#FFF8EC", colorWater = "#0E5070",
      fogStart = 400, fogEnd = 32000, distantCloudsNum = 4, updateNow = true,
    },
  },
}
