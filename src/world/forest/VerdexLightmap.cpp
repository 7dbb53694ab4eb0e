/*
 * Paints tree and house shadows into one picture that covers 3000 units each way from the world's
 * centre. Painting changes the values held here, and `Apply` uploads them, so it must follow a
 * batch of changes. The texture outlives a forest, which is why a new one starts with `Clear`.
 */
#include "world/forest/VerdexLightmap.h"

#include <optional>

#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/ShaderParameters.h"
#include "world/sky/VerdexWeather.h"

namespace zelmar {
namespace {

constexpr float kReach = 3000;
/// Keeps a streak inside the picture.
constexpr float kMargin = 50;
constexpr float kStreakShades[] = {0.4f, 0.3f, 0.5f, 0.7f};

/// The ground's shader reads only the red of a shade.
std::uint8_t Shade(Color color) { return Pixel::From(color).r; }

std::optional<PixelSize> PixelOf(Vec3 v) {
  // The margin is about 8.5 pixels, room for the three steps of a streak. The world's centre falls
  // on pixel 512.
  if (std::abs(v.x) > kReach - kMargin || std::abs(v.z) > kReach - kMargin) return std::nullopt;
  return PixelSize((Vec2(v.x, v.z) + kReach) * VerdexLightmap::mul);
}

}  // namespace

void VerdexLightmap::Describe(TypeInfo<VerdexLightmap>& type) {
  type.Operation("Clear", &VerdexLightmap::Clear)
      .Operation("AddShadow", &VerdexLightmap::AddShadow)
      .Operation("AddShadowHouse", &VerdexLightmap::AddShadowHouse)
      .Operation("Apply", &VerdexLightmap::Apply);
}

void VerdexLightmap::Clear() { std::ranges::fill(Init().EditValues(), Shade(kWhite)); }

void VerdexLightmap::AddShadow(Vec3 v) {
  const std::optional<PixelSize> foot = PixelOf(v);
  if (!foot) return;
  // Kept as fractions between steps, so that a slanting streak does not lose its direction to
  // whole pixels.
  Vec2 at(*foot);
  for (const float shade : kStreakShades) {
    // Overwrites instead of darkening: where streaks cross, the later one wins even if it is
    // lighter.
    Init().Set(ToInt(at.x), ToInt(at.y), Shade((c2 * shade).WithAlpha(1)));
    at += *VerdexWeather::lightmapSunDir;
  }
}

void VerdexLightmap::AddShadowHouse(Vec3 v) {
  if (const std::optional<PixelSize> foot = PixelOf(v)) Init().Set(foot->x, foot->y, Shade(c3.WithAlpha(1)));
}

void VerdexLightmap::Apply() {
  // Nothing has been painted if there is no picture yet.
  if (*rt) (*rt)->Upload();
}

ChannelTexture& VerdexLightmap::Init() {
  if (!*rt) {
    rt = std::make_unique<ChannelTexture>(PixelSize(res), Shade(kWhite), ChannelTexture::Reading::Red);
    ShaderGlobals().SetTexture("_Shadows", rt->get());
  }
  return **rt;
}

}  // namespace zelmar
