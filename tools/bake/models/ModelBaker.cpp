/*
 * Bakes one model description into a .glb file and the pictures that go with it. Each livery is
 * painted into a skin and may get a small thumbnail; the first one also serves the main thumbnail,
 * the portraits and the reference inside the .glb. A model without a painter is pictured bare.
 */
#include "bake/models/ModelBaker.h"

#include "bake/models/GltfWriter.h"
#include "bake/models/PaintedModel.h"
#include "bake/models/preview/Portrait.h"

namespace zelmar {
namespace {

namespace fs = std::filesystem;

constexpr glm::ivec2 kThumbnailSize{512, 256};
constexpr glm::ivec2 kLiveryThumbnailSize{256, 128};

/// The way from the model's folder to the pictures: the output lies as deep among the assets as the source in
/// the art.
fs::path WayToPictures(const Job& job) {
  // For a source one folder below the art folder this gives "../pictures". The source is made
  // absolute so that a bare file name still has a parent folder.
  return (fs::relative(job.artFolder, fs::absolute(job.source).parent_path()) / "pictures")
      .lexically_normal();
}

}  // namespace

void BakeModel(Job& job) {
  const auto [model, painter] = PaintedModel::Load(job);
  const fs::path file = job.OutputPath(".glb");
  const fs::path pictures = file.parent_path() / WayToPictures(job);
  const std::string name = job.output.filename();
  const auto writeThumbnail = [&](const Model& subject, const Image* skin, const std::string& title,
                                  glm::ivec2 size) {
    if (subject.blueprint.thumbnail)
      DrawPortrait(subject, skin, {}, size).WritePng(pictures / "thumbnails" / (title + ".png"));
  };
  const auto writePortraits = [&](const Model& subject, const Image* skin) {
    writeThumbnail(subject, skin, name, kThumbnailSize);
    for (const PortraitRequest& portrait : subject.blueprint.portraits) {
      DrawPortrait(subject, skin, {portrait.from, portrait.distance, portrait.up}, portrait.size)
          .WritePng(pictures / "portraits" / (name + "_" + portrait.name + ".png"));
    }
  };

  std::string skinUri;
  for (const Livery& livery : model.blueprint.paint.liveries) {
    const std::string title = name + "_" + livery.name;
    const Image skin = painter->Paint(livery);
    skin.WritePng(pictures / "skins" / (title + ".png"));
    writeThumbnail(model, &skin, title, kLiveryThumbnailSize);
    // A filled address marks that the first livery is done, so later ones stop here.
    if (!skinUri.empty()) continue;
    // Relative to the folder of the .glb, with forward slashes on every platform, as a URI needs.
    skinUri = (WayToPictures(job) / "skins" / (title + ".png")).generic_string();
    writePortraits(model, &skin);
  }
  if (!painter) writePortraits(model, nullptr);
  // Without liveries the address is still empty at this point.
  WriteWholeFile(file, EncodeGlb(model, skinUri));
}

}  // namespace zelmar
