#include "bake/models/PaintedModel.h"

#include <stdexcept>

namespace zelmar {
namespace {

PaintedModel Finish(Model model) {
  const Occlusion occlusion(model);
  for (std::vector<Piece>& level : model.levels) {
    for (Piece& piece : level) {
      const ModelMaterial& material = model.MaterialOf(piece);
      if (!material.painted && !material.IsClear() && !material.Glows()) occlusion.Shade(piece.mesh);
    }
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
    return Finish(Model::Build(std::move(blueprint)));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(job.source.string() + ": " + error.what());
  }
}

}  // namespace zelmar
