#include "world/forest/VerdexLightmap.h"

#include <optional>

#include "engine/render/resources/ShaderParameters.h"
#include "world/sky/VerdexWeather.h"

namespace zelmar {
namespace {

constexpr int kResolution = 1024;
constexpr float kReach = 3000;
/// Keeps a streak inside the picture.
constexpr float kMargin = 50;
constexpr float kPixelsPerUnit = kResolution / (2 * kReach);
constexpr float kStreakShades[] = {0.4f, 0.3f, 0.5f, 0.7f};
constexpr Color kHouseShade{0.3f, 0.35f, 0.4f, 1};

/// The ground's shader reads only the red of a shade.
std::uint8_t Shade(Color color) { return Pixel::From(color).r; }

std::optional<PixelSize> PixelOf(Vec3 v) {
  if (std::abs(v.x) > kReach - kMargin || std::abs(v.z) > kReach - kMargin) return std::nullopt;
  return PixelSize((Vec2(v.x, v.z) + kReach) * kPixelsPerUnit);
}

}  // namespace

void VerdexLightmap::Clear() { std::ranges::fill(Init().EditValues(), Shade(kWhite)); }

void VerdexLightmap::AddShadow(Vec3 v) {
  const std::optional<PixelSize> foot = PixelOf(v);
  if (!foot) return;
  Vec2 at(*foot);
  for (const float shade : kStreakShades) {
    Init().Set(ToInt(at.x), ToInt(at.y), Shade({shade, shade, shade, 1}));
    at += *VerdexWeather::lightmapSunDir;
  }
}

void VerdexLightmap::AddShadowHouse(Vec3 v) {
  if (const std::optional<PixelSize> foot = PixelOf(v)) Init().Set(foot->x, foot->y, Shade(kHouseShade));
}

void VerdexLightmap::Apply() {
  if (*s_Texture) (*s_Texture)->Upload();
}

ChannelTexture& VerdexLightmap::Init() {
  if (!*s_Texture) {
    s_Texture =
        std::make_unique<ChannelTexture>(PixelSize(kResolution), Shade(kWhite), ChannelTexture::Reading::Red);
    ShaderGlobals().SetTexture("_Shadows", s_Texture->get());
  }
  return **s_Texture;
}

}  // namespace zelmar
