#pragma once

#include <array>

#include "engine/render/resources/Pixels.h"
#include "world/terrain/SO_Map.h"

namespace zelmar {

/// Kinds of relief that nothing in generation tells apart. `num` counts the others.
enum class eVerdexTerrainH {
  lakes,
  plain,
  plainLake1,
  plainLake2,
  hills,
  hillsLake1,
  hillsLake2,
  hillsLakes,
  mountains,
  mountainsLake1,
  mountainsLake2,
  num
};

/// Reads a map's height texture by position on the terrain.
class VerdexTerrainHeight {
 public:
  struct Sample {
    /// A whole number, before the height multiplier.
    float height = 0;
    float forest = 0;
  };

  /// New relief scales for red, green and blue.
  static Vec3 InitHValues();
  /// A number from a to b.
  static float R(float a, float b);
  /// Whether each kind of relief holds a lake; nothing reads it.
  static constexpr std::array isLake{true, false, true, true, false, true, true, true, false, true, true};
  static float Decode(Color texel, Vec3 reliefScales);

  /// Where the window onto the texture begins for a zoom, so that the zoom keeps it centred.
  static float OffHM(float scaleHM) { return (1 - scaleHM) / 2; }

  /// The values must name a height texture, and outlive this, which keeps a copy of the texture's pixels
  /// for as long as it lives: texels are blended before they are decoded.
  explicit VerdexTerrainHeight(const ClsTerrainGeneratorValues& values)
      : VerdexTerrainHeight(values, OffHM(values.ScaleHM)) {}
  VerdexTerrainHeight(const ClsTerrainGeneratorValues& values, float offHM);

  /// The edge of the terrain.
  float Size() const { return m_Values.TerrainSize * m_Values.TerrainSizeMultiplier; }
  Sample At(float x, float z) const;

 private:
  const ClsTerrainGeneratorValues& m_Values;
  float m_OffHM;
  Pixels m_Pixels;
};

}  // namespace zelmar
