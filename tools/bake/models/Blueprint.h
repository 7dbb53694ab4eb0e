#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "bake/core/Recipe.h"
#include "bake/models/paint/PaintScheme.h"
#include "bake/models/shapes/Extrusion.h"
#include "bake/models/shapes/Lathe.h"
#include "bake/models/shapes/Loft.h"
#include "bake/models/shapes/Wing.h"

namespace zelmar {

struct ModelMaterial {
  std::string name;
  glm::vec4 color{1};
  float metallic = 0;
  float roughness = 0.6f;
  glm::vec3 emissive{0};
  /// Wears the model's painted skin.
  bool painted = false;

  bool IsClear() const { return color.a < 1; }
  bool Glows() const { return emissive != glm::vec3(0); }
};

/// A named node: something that moves, or a marker when no shape belongs to it.
struct ModelPart {
  std::string name;
  /// An earlier part, or -1.
  int parent = -1;
  /// Pivot and axes in the space of the description.
  glm::mat4 frame{1};
  /// Usually hidden, like landing gear: it shades nothing and is left out of distant versions and thumbnails.
  bool stowed = false;
};

/// What a shape takes over from the groups around it.
struct Placement {
  glm::mat4 matrix{1};
  glm::vec3 color{1};
  int material = 0;
  int part = 0;
  /// Lets decals pick out the shape.
  std::string tag;
  float creaseDegrees = 40;
  /// Multiplies the pixels of paint on each metre.
  float sharpness = 1;
  /// The last level of detail that shows the shape; by default its size decides.
  std::optional<int> lastLevel;
  /// "R" or "L" inside a mirrored group.
  std::string side;
};

struct PlacedShape {
  std::variant<Loft, Wing, Lathe, Extrusion> shape;
  Placement placement;
};

/// A large picture of the model in its first livery, from a chosen side.
struct PortraitRequest {
  std::string name;
  glm::ivec2 size;
  /// From the model toward the camera, and the top of the picture.
  glm::vec3 from, up;
  /// In diagonals of the model.
  float distance;
};

/// A model description, with its groups resolved into flat lists.
struct Blueprint {
  static Blueprint Read(const Recipe& recipe);

  std::vector<ModelMaterial> materials;
  /// The first is the body.
  std::vector<ModelPart> parts;
  std::vector<PlacedShape> shapes;
  /// The point of the description that becomes the model's origin.
  glm::vec3 origin{0};
  /// Scales the number of triangles spent on curves.
  float fineness = 1;
  int distantVersions = 2;
  /// How much of the light the deepest corners lose.
  float occlusion = 0;
  bool thumbnail = false;
  std::vector<PortraitRequest> portraits;
  PaintScheme paint;
};

/// A right-angled frame at `pivot` whose z axis points along `forward`, as upright as it can be.
glm::mat4 FrameToward(glm::vec3 pivot, glm::vec3 forward);

}  // namespace zelmar
