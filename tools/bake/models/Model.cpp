/*
 * Cuts a blueprint into triangles at several levels of detail. Build first measures the shapes,
 * because tolerances and size limits are shares of the model's diagonal. AddShape then meshes each
 * shape level by level, and AddSurfaces gives the moving surfaces of a wing parts of their own.
 * Buried faces are removed once all pieces stand in place, since any solid shape of a part may
 * cover another. Names are checked last, when the added parts are known.
 */
#include "bake/models/Model.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "bake/models/BuriedFaces.h"

namespace zelmar {
namespace {

/// The measures of a level of detail, as shares of the model's diagonal.
struct Coarseness {
  float tolerance;
  float smallestShape;
};
// The entries belong to the full model and two distant versions, so a blueprint may ask for at
// most two. With a diagonal of 10, the first distant version strays by up to 0.09 and drops shapes
// smaller than 0.75.
constexpr std::array<Coarseness, 3> kLevels{{{0.0007f, 0}, {0.009f, 0.075f}, {0.022f, 0.13f}}};
/// Six sides must still shade as a round body.
constexpr float kDistantCreaseDegrees = 70;

Mesh Finish(Mesh mesh, const Placement& placement, float creaseDegrees) {
  // Creases are judged before the placement can stretch the shape and bend its angles; Transform
  // then carries the normals along.
  ComputeNormals(mesh, creaseDegrees);
  Transform(mesh, placement.matrix);
  Tint(mesh, placement.color);
  return mesh;
}

Mesh MeshOf(const PlacedShape& placed, Detail detail) {
  const bool rounded =
      std::holds_alternative<Loft>(placed.shape) || std::holds_alternative<Lathe>(placed.shape);
  const float crease = placed.placement.creaseDegrees;
  // Brings the tolerance into the shape's own units through its average scale. Doubling a shape
  // has the determinant 8 and halves the tolerance, which the placement doubles again.
  detail.tolerance /= std::cbrt(std::abs(glm::determinant(placed.placement.matrix)));
  return Finish(std::visit([detail](const auto& shape) { return Tessellate(shape, detail); }, placed.shape),
                placed.placement,
                rounded && !detail.IsFull() ? std::max(crease, kDistantCreaseDegrees) : crease);
}

/// The x axis runs along the hinge: to the right, or upward on a fin, on both sides of the model.
glm::mat4 HingeFrame(glm::vec3 from, glm::vec3 to) {
  glm::vec3 along = glm::normalize(to - from);
  // The larger of x and y decides the direction. A hinge along (-3, 0.5, 0) is reversed to point
  // right, so the order of its ends does not matter.
  if ((std::abs(along.y) > std::abs(along.x) ? along.y : along.x) < 0) along = -along;
  // A hinge along the z axis would leave no direction here.
  const glm::vec3 up = glm::normalize(glm::cross({0, 0, 1}, along));
  return {glm::vec4(along, 0), glm::vec4(up, 0), glm::vec4(glm::cross(along, up), 0),
          glm::vec4((from + to) / 2.0f, 1)};
}

/// Each surface rests unturned inside a fixed hinge, so that swinging it is setting one angle.
void AddSurfaces(Model& model, int shape, const Wing& wing) {
  const Placement& placement = model.blueprint.shapes[shape].placement;
  std::vector<ModelPart>& parts = model.blueprint.parts;
  for (const CutSurface& surface : CutSurfaces(wing)) {
    const glm::mat4 frame = HingeFrame(placement.matrix * glm::vec4(surface.hingeFrom, 1),
                                       placement.matrix * glm::vec4(surface.hingeTo, 1));
    const std::string name = surface.name + placement.side;
    // Taken before the hinge is added, so it is the hinge's index, and the surface that follows is
    // hinge + 1.
    const int hinge = parts.size();
    // A hinge on the body gets no parent; the glTF writer places such parts relative to the body's
    // frame.
    parts.push_back({name + "Hinge", placement.part == 0 ? -1 : placement.part, frame});
    parts.push_back({name, hinge, frame});
    // The surfaces join the full model alone, so distant versions have no moving pieces from here.
    model.levels[0].push_back(
        {Finish(surface.mesh, placement, placement.creaseDegrees), shape, hinge + 1, placement.material});
  }
}

void AddShape(Model& model, int shape) {
  const PlacedShape& placed = model.blueprint.shapes[shape];
  const Placement& placement = placed.placement;
  const float size = model.bounds.Diagonal();
  const int lastLevel = model.blueprint.parts[placement.part].stowed ? 0 : model.blueprint.distantVersions;
  for (int level = 0; level <= lastLevel; ++level) {
    Mesh mesh = MeshOf(placed, {level, size * kLevels[level].tolerance / model.blueprint.fineness});
    const bool tooSmall = BoundsOf(mesh).Diagonal() < size * kLevels[level].smallestShape;
    // A level set by the blueprint overrules the size. Stopping at the first refusal means that a
    // shape missing from one version is missing from all coarser ones too.
    if (placement.lastLevel ? level > *placement.lastLevel : tooSmall) break;
    model.levels[level].push_back({std::move(mesh), shape, placement.part, placement.material});
  }
  if (const Wing* wing = std::get_if<Wing>(&placed.shape)) AddSurfaces(model, shape, *wing);
}

void RequireUniqueNames(const std::vector<ModelPart>& parts) {
  // The glTF writer uses these names for the nodes of the distant versions.
  std::set<std::string> names{"LOD1", "LOD2"};
  for (const ModelPart& part : parts) {
    if (!names.insert(part.name).second) throw std::runtime_error("two nodes are named '" + part.name + "'");
  }
}

}  // namespace

Model Model::Build(Blueprint blueprint) {
  Model model{std::move(blueprint)};
  for (const PlacedShape& placed : model.blueprint.shapes) {
    // Measured with the default detail, as the diagonal that sets the real tolerances is not known
    // yet.
    const Bounds bounds = BoundsOf(MeshOf(placed, {}));
    if (bounds.IsEmpty()) throw std::runtime_error("a shape has no surface");
    model.bounds.Add(bounds.low);
    model.bounds.Add(bounds.high);
  }
  model.levels.resize(1 + model.blueprint.distantVersions);
  for (size_t shape = 0; shape < model.blueprint.shapes.size(); ++shape) AddShape(model, shape);
  while (model.levels.back().empty()) model.levels.pop_back();
  for (size_t level = 0; level < model.levels.size(); ++level) RemoveBuriedFaces(model, level);
  RequireUniqueNames(model.blueprint.parts);
  return model;
}

int Model::TriangleCount(int level) const {
  int count = 0;
  for (const Piece& piece : levels[level]) count += piece.mesh.size();
  return count;
}

}  // namespace zelmar
