#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/core/Recipe.h"

namespace zelmar {

/// A marking that is projected straight onto the faces turned toward it.
struct Decal {
  enum class View { Top, Bottom, Left, Right, Front, Back };

  View view = View::Top;
  /// (x, z) from above or below, (z, y) from a side, (x, y) from an end.
  std::vector<glm::vec2> points;
  /// With a width the points are a line, or a dot; without one they are a filled outline.
  float width = 0;
  float blur = 0;
  /// "#RRGGBB", or the name of one of the livery's colours. A livery without that colour leaves the decal
  /// off.
  std::string color;
  float opacity = 1;
  /// Only shapes with this tag take the decal.
  std::string on;
  /// Reaches all the way round instead of only the faces turned toward it.
  bool wraps = false;
  /// Hides the plating under it, as on a radome.
  bool seamless = false;
};

struct Livery {
  enum class Pattern { Blotches, Splinters, Blocks, Stripes };

  std::string name;
  glm::vec3 base{0.5f};
  glm::vec3 underside{0.5f};
  /// Laid over the base in the pattern.
  std::vector<glm::vec3> camouflage;
  Pattern pattern = Pattern::Blotches;
  /// The size of the patches in metres, and the share of their width over which they blend.
  float scale = 3;
  float softness = 0.02f;
  float wear = 1;
  std::map<std::string, glm::vec4> colors;
};

/// How a model's skins are painted.
struct PaintScheme {
  static PaintScheme Read(const Recipe& recipe);

  /// Pixels along each side of a skin.
  int size = 1024;
  /// How dark the seams between plates are.
  float seams = 0.3f;
  /// In metres, on shapes that have no plating of their own.
  float plateSize = 2;
  /// The model wears the first.
  std::vector<Livery> liveries;
  std::vector<Decal> decals;
};

}  // namespace zelmar
