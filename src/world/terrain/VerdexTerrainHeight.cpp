/*
 * Turns a position on the terrain into a height and a forest share. At maps the position into a
 * window on the texture and samples a colour there, and Decode makes the height from it.
 */
#include "world/terrain/VerdexTerrainHeight.h"

#include "engine/math/Random.h"
#include "engine/render/resources/Texture.h"

namespace zelmar {
namespace {

constexpr float kBaseRed = 0.2f;
constexpr int kMarkerRed = 51;
constexpr float kMarkerTolerance = 0.01f;
constexpr float kBaseHeight = 20;
constexpr float kDepthPerRed = 150;
constexpr float kLowest = -4;
constexpr float kHighest = 700;

}  // namespace

Vec3 VerdexTerrainHeight::InitHValues() {
  return {Random().Range(200.0f, 400.0f), Random().Range(200.0f, 300.0f), Random().Range(200.0f, 300.0f)};
}

float VerdexTerrainHeight::R(float a, float b) { return Random().Range(a, b); }

float VerdexTerrainHeight::Decode(Color texel, Vec3 reliefScales) {
  if (ToInt(texel.r * 255) == kMarkerRed && texel.g + texel.b < kMarkerTolerance) return kBaseHeight;
  const float level = texel.r - kBaseRed;
  // Red below 0.2 digs down and red above it adds relief. With no green or blue, red 0 gives 20 -
  // 30 = -10, which is clamped to -4.
  const float height = std::min(level, 0.0f) * kDepthPerRed + kBaseHeight +
                       Dot(Vec3(std::max(level, 0.0f), texel.g, texel.b), reliefScales);
  return std::trunc(Clamp(height, kLowest, kHighest));
}

VerdexTerrainHeight::VerdexTerrainHeight(const ClsTerrainGeneratorValues& values, float offHM)
    : m_Values(values), m_OffHM(offHM), m_Pixels(values.Heatmap->ReadPixels()) {}

VerdexTerrainHeight::Sample VerdexTerrainHeight::At(float x, float z) const {
  const float zoom = m_Values.ScaleHM;
  // With a zoom of 0.5, a start of 0.25 and no shift, the centre reads 0.5 and the edges 0.25 and
  // 0.75.
  const Vec2 uv = m_OffHM + m_Values.OffsetHM + zoom * (Vec2(x, z) / Size() + 0.5f);
  const Color texel = m_Pixels.Sample(uv.x, uv.y);
  return {Decode(texel, m_Values.Scale), texel.a};
}

}  // namespace zelmar
