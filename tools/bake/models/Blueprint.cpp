/*
 * Turns a model recipe into flat lists of materials, parts and placed shapes. A recursive walk
 * carries a placement down the tree by value, so that transform, material and colour pass from a
 * group to what it holds but never to its siblings. Shapes refer to their material and part by
 * index, so the materials and the body have to be in place before the walk starts.
 */
#include "bake/models/Blueprint.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "bake/models/shapes/ShapeReader.h"

namespace zelmar {
namespace {

const glm::mat4 kReflection = glm::scale(glm::mat4(1), {-1, 1, 1});

ModelMaterial ReadMaterial(const std::string& name, const Recipe& recipe) {
  recipe.AllowOnly({"color", "metallic", "roughness", "emissive", "painted"});
  return {name,
          recipe["color"].Color(glm::vec4(1)),
          recipe["metallic"].Number(0),
          recipe["roughness"].Number(0.6f),
          recipe["emissive"].Color(glm::vec4(0)),
          recipe["painted"].Flag(false)};
}

glm::mat4 ReadTransform(const Recipe& recipe) {
  const glm::vec3 turn = glm::radians(recipe["rotate"].Vec3(glm::vec3(0)));
  const Recipe scale = recipe["scale"];
  // Each step multiplies on the right, so the last one acts on the shape first: it is scaled,
  // turned about z, x and y in that order, then aimed and moved.
  glm::mat4 matrix = FrameToward(recipe["at"].Vec3(glm::vec3(0)), recipe["aim"].Vec3({0, 0, 1}));
  matrix = glm::rotate(matrix, turn.y, {0, 1, 0});
  matrix = glm::rotate(matrix, turn.x, {1, 0, 0});
  matrix = glm::rotate(matrix, turn.z, {0, 0, 1});
  return glm::scale(matrix, scale.IsNumber() ? glm::vec3(scale.Number()) : scale.Vec3(glm::vec3(1)));
}

/// A part's axes are never scaled or reflected: only its shapes are.
glm::mat4 RigidFrame(const glm::mat4& matrix) {
  // Rebuilds the axes from the forward and up directions alone. A matrix that only flips x comes
  // out as the identity, because the cross product of y and z gives +x again.
  const glm::vec3 forward = glm::normalize(glm::vec3(matrix[2]));
  const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(matrix[1]), forward));
  return {glm::vec4(right, 0), glm::vec4(glm::cross(forward, right), 0), glm::vec4(forward, 0), matrix[3]};
}

/// Walks the tree of groups and shapes.
class TreeReader {
 public:
  explicit TreeReader(Blueprint& blueprint) : m_Blueprint(blueprint) {}

  void ReadItems(const Recipe& group, const Placement& placement) {
    for (const Recipe& item : group.Items()) ReadItem(item, placement);
  }

  int MaterialIndex(const Recipe& name) const {
    const auto found = std::ranges::find(m_Blueprint.materials, name.Text(), &ModelMaterial::name);
    if (found == m_Blueprint.materials.end()) name.Fail("no such material");
    return found - m_Blueprint.materials.begin();
  }

 private:
  void ReadItem(const Recipe& item, Placement placement) {
    if (!item["mirror"].Flag(false)) return Place(item, placement);
    // Inside an item that is already mirrored the side is set, and both inner copies keep it.
    const bool named = placement.side.empty();
    if (named) placement.side = "R";
    Place(item, placement);
    if (named) placement.side = "L";
    // Joins before the item's own transform, so the copy is reflected across the group's x = 0
    // plane: an item at (2, 0, 0) lands at (-2, 0, 0).
    placement.matrix *= kReflection;
    Place(item, placement);
  }

  void Place(const Recipe& item, Placement placement) {
    item.AllowOnly({"shape", "at", "aim", "rotate", "scale", "mirror", "name", "twin", "stowed", "material",
                    "color", "tag", "crease", "sharpness", "last_level"});
    placement.matrix *= ReadTransform(item);
    placement.color = item["color"].Color(glm::vec4(placement.color, 1));
    placement.tag = item["tag"].Text(placement.tag);
    placement.creaseDegrees = item["crease"].Number(placement.creaseDegrees);
    placement.sharpness = item["sharpness"].Number(placement.sharpness);
    if (item["material"].Exists()) placement.material = MaterialIndex(item["material"]);
    if (item["last_level"].Exists()) placement.lastLevel = item["last_level"].Integer();
    // Comes after the transform, from which the part takes its frame, and before the shape, which
    // then belongs to the new part.
    if (item["name"].Exists()) placement.part = AddPart(item, placement);

    if (item["shape"].Exists()) m_Blueprint.shapes.push_back({ReadShape(item["shape"]), placement});
    ReadItems(item, placement);
  }

  int AddPart(const Recipe& item, const Placement& placement) {
    // A mirrored Wheel becomes WheelR and WheelL. With a twin no suffix is added: the left copy
    // takes the twin's name, any other the plain one.
    std::string name = item["name"].Text() + placement.side;
    if (item["twin"].Exists()) name = item[placement.side == "L" ? "twin" : "name"].Text();

    std::vector<ModelPart>& parts = m_Blueprint.parts;
    // Whatever belongs to no other part is a sibling of the body, so that hiding the body hides nothing else.
    const int parent = placement.part == 0 ? -1 : placement.part;
    parts.push_back(
        {name, parent, RigidFrame(placement.matrix), item["stowed"].Flag(parts[placement.part].stowed)});
    return parts.size() - 1;
  }

  Blueprint& m_Blueprint;
};

}  // namespace

Blueprint Blueprint::Read(const Recipe& recipe) {
  recipe.AllowOnly({"materials", "material", "origin", "fineness", "distant_versions", "occlusion",
                    "thumbnail", "portraits", "paint"});
  Blueprint blueprint;
  blueprint.origin = recipe["origin"].Vec3(glm::vec3(0));
  blueprint.fineness = recipe["fineness"].Number(1);
  blueprint.distantVersions = std::clamp(recipe["distant_versions"].Integer(2), 0, 2);
  blueprint.occlusion = recipe["occlusion"].Number(0.6f);
  blueprint.thumbnail = recipe["thumbnail"].Flag(false);
  for (const auto& [name, portrait] : recipe["portraits"].Fields()) {
    portrait.AllowOnly({"size", "from", "up", "distance"});
    blueprint.portraits.push_back({name, portrait["size"].Vec2(), portrait["from"].Vec3(),
                                   portrait["up"].Vec3({0, 1, 0}), portrait["distance"].Number(1.5f)});
  }
  blueprint.paint = PaintScheme::Read(recipe["paint"]);
  for (const auto& [name, material] : recipe["materials"].Fields()) {
    blueprint.materials.push_back(ReadMaterial(name, material));
  }
  // The body has to be index 0, by which AddPart recognises it when choosing a parent.
  blueprint.parts.push_back({"Body", -1, glm::translate(glm::mat4(1), blueprint.origin)});

  TreeReader reader(blueprint);
  // The top-level material is required: a missing name fails in Text.
  reader.ReadItems(recipe, {.material = reader.MaterialIndex(recipe["material"])});
  if (blueprint.shapes.empty()) recipe.Fail("the model has no shapes");
  // Looks only at materials in use, so a painted one that no shape wears needs no livery.
  for (const PlacedShape& placed : blueprint.shapes) {
    if (blueprint.materials[placed.placement.material].painted && blueprint.paint.liveries.empty()) {
      recipe["paint"].Fail("a painted material needs a livery");
    }
  }
  return blueprint;
}

glm::mat4 FrameToward(glm::vec3 pivot, glm::vec3 forward) {
  forward = glm::normalize(forward);
  // Straight up or down, the cross product with the y axis vanishes, so x is taken for right;
  // forward (0, 1, 0) then gets (0, 0, -1) as its up.
  const glm::vec3 right =
      std::abs(forward.y) > 0.9999f ? glm::vec3(1, 0, 0) : glm::normalize(glm::cross({0, 1, 0}, forward));
  return {glm::vec4(right, 0), glm::vec4(glm::cross(forward, right), 0), glm::vec4(forward, 0),
          glm::vec4(pivot, 1)};
}

}  // namespace zelmar
