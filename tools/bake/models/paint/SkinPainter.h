#pragma once

#include <vector>

#include "bake/core/Image.h"
#include "bake/models/paint/Atlas.h"
#include "bake/models/paint/Shadows.h"

namespace zelmar {

/// Paints liveries, knowing for each pixel of the skin which point of the model it lies on.
class SkinPainter {
 public:
  SkinPainter(const Model& model, const Atlas& atlas, const Occlusion& occlusion);

  Image Paint(const Livery& livery) const;

 private:
  /// A pixel of the skin that lies on the model.
  struct Texel {
    glm::vec3 position{0};
    glm::vec3 normal{0};
    /// In metres.
    float size = 0;
    int shape = 0;
    /// Less than 1 in corners.
    float light = 1;
    /// 1 in the middle of a seam.
    float seam = 0;
    /// Fading, streaks and the odd replaced plate; about 0.
    float weathering = 0;
  };
  /// How much of a texel a decal covers.
  struct Cover {
    int texel;
    float share;
  };

  void SurveyChart(const Model& model, const Atlas::Chart& chart, const Occlusion& occlusion);
  void SpreadIntoGaps(const Atlas::Chart& chart, std::vector<int> texelAt);
  std::vector<Cover> CoverOf(const Decal& decal, const Model& model) const;

  PaintScheme m_Scheme;
  std::vector<Texel> m_Texels;
  /// Around each run of texels, so that a small decal can skip most of them.
  std::vector<Bounds> m_Runs;
  /// For each pixel the texel whose colour it takes, or -1. The gaps in a chart take the nearest.
  std::vector<int> m_Sources;
  /// One list for each decal.
  std::vector<std::vector<Cover>> m_Covers;
};

}  // namespace zelmar
