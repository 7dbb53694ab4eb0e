/*
 * Draws a grid of model pictures into one PNG. For each source, Write loads the model, paints its
 * skin once, prints its measures and then draws the requested views, pasting them into the next
 * free cells. Views are looked up by name in a fixed table, and an unknown name ends the run with
 * an exception.
 */
#include "bake/models/preview/ReviewSheet.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "bake/models/PaintedModel.h"
#include "bake/models/preview/Portrait.h"

namespace zelmar {
namespace {

constexpr float kFar = 60;
// Height over width: a cell 480 wide is 288 high.
constexpr float kCellAspect = 0.6f;
constexpr glm::vec4 kBackdrop{0.24f, 0.36f, 0.50f, 1};

Pose PoseNamed(const std::string& name) {
  // Entries without field names give `from`, `distance` and `up` in that order. The views from
  // straight above and below need their own `up`, since the default would run along the line of
  // sight and leave the camera's roll undefined.
  static const std::map<std::string, Pose> kPoses{
      {"top", {{0, 1, 0}, kFar, {1, 0, 0}}},
      {"bottom", {{0, -1, 0}, kFar, {-1, 0, 0}}},
      {"side", {{-1, 0, 0}, kFar}},
      {"front", {.from = {0, 0, 1}, .distance = kFar, .showStowed = true}},
      {"quarter", {}},
      {"chase", {{0.4f, 0.42f, -1}, 1.2f}},
      {"behind", {{0, 0.15f, -1}, 0.9f}},
      {"parked", {.from = {1, 0.1f, 1.1f}, .distance = 1.1f, .showStowed = true}},
      {"below", {{1, -0.6f, 0.8f}}},
      {"inside", {.inside = true}},
      {"deck", {.from = {-15, 4, 17}, .onDeck = true}},
      {"deck_aft", {.from = {12, 7, -24}, .onDeck = true}},
      {"lod1", {.level = 1}},
      {"lod2", {.level = 2}},
  };
  const auto found = kPoses.find(name);
  if (found == kPoses.end()) throw std::runtime_error("there is no view called '" + name + "'");
  return found->second;
}

std::optional<Image> SkinOf(const PaintedModel& painted, const std::string& name) {
  // Without a painter there is no skin, and Write passes null on to DrawPortrait.
  if (!painted.painter) return std::nullopt;
  const std::vector<Livery>& liveries = painted.model.blueprint.paint.liveries;
  const auto found = std::ranges::find(liveries, name, &Livery::name);
  return painted.painter->Paint(found == liveries.end() ? liveries.front() : *found);
}

void PrintMeasures(const std::filesystem::path& source, const Model& model) {
  const glm::vec3 size = model.bounds.Size();
  fmt::print("{}: {:.1f} wide, {:.1f} high, {:.1f} long; triangles", source.stem().string(), size.x, size.y,
             size.z);
  for (size_t level = 0; level < model.levels.size(); ++level) fmt::print(" {}", model.TriangleCount(level));
  fmt::print("\n");
}

// The picture must fit into the sheet at `corner`. The result is opaque: an alpha of 0.25 leaves
// three quarters of the backdrop.
void Paste(Image& sheet, const Image& picture, glm::ivec2 corner) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const glm::vec4 over = picture.At(x, y);
      sheet.At(corner.x + x, corner.y + y) = glm::mix(kBackdrop, glm::vec4(glm::vec3(over), 1), over.a);
    }
  }
}

}  // namespace

void ReviewSheet::Write() const {
  const glm::ivec2 cell{width, width * kCellAspect};
  const int across = columns > 0 ? columns : views.size();
  const int cells = sources.size() * views.size();
  // Rounds the number of rows up: 7 cells, 3 across, need (7 + 2) / 3 = 3 rows.
  Image sheet(across * cell.x, (cells + across - 1) / across * cell.y, kBackdrop);

  int next = 0;
  for (const std::filesystem::path& source : sources) {
    Job job{.source = source, .artFolder = artFolder};
    const PaintedModel painted = PaintedModel::Load(job);
    const std::optional<Image> skin = SkinOf(painted, livery);
    PrintMeasures(source, painted.model);
    for (const std::string& view : views) {
      const Image picture = DrawPortrait(painted.model, skin ? &*skin : nullptr, PoseNamed(view), cell);
      // Counts on across models, so with `columns` set a model may start mid-row. With 3 across,
      // cell 6 lands in column 0 of row 2.
      Paste(sheet, picture, glm::ivec2(next % across, next / across) * cell);
      ++next;
    }
  }
  sheet.WritePng(output);
}

}  // namespace zelmar
