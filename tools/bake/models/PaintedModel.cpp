/*
 * Reads a job's recipe, builds the model, and darkens the vertices of pieces that are neither
 * painted, clear nor glowing. One occlusion of level 0 serves both that shading and the skin
 * painter. Laying out the atlas writes texture coordinates into the model, so it has to happen
 * before the model is moved into the result.
 */
#include "bake/models/PaintedModel.h"

#include <stdexcept>

namespace zelmar {
namespace {

void ShadeVertices(Model& model, int level, const Occlusion& occlusion) {
  for (Piece& piece : model.levels[level]) {
    const ModelMaterial& material = model.MaterialOf(piece);
    if (!material.painted && !material.IsClear() && !material.Glows()) occlusion.Shade(piece.mesh);
  }
}

PaintedModel Finish(Model model) {
  const Occlusion occlusion(model, 0);
  ShadeVertices(model, 0, occlusion);
  // A coarse shape lies inside the fine one, which would put all of it in the shade.
  for (int level = 1; level < std::ssize(model.levels); ++level) {
    ShadeVertices(model, level, Occlusion(model, level));
  }
  if (model.blueprint.paint.liveries.empty()) return {std::move(model)};

  const Atlas atlas(model);
  SkinPainter painter(model, atlas, occlusion);
  return {std::move(model), std::move(painter)};
}

}  // namespace

PaintedModel PaintedModel::Load(Job& job) {
  Blueprint blueprint = Blueprint::Read(Recipe::Load(job));
  try {
    // Only building and painting are inside the try.
    return Finish(Model::Build(std::move(blueprint)));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(job.source.string() + ": " + error.what());
  }
}

}  // namespace zelmar
