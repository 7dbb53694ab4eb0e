/*
 * Reads the shape of a part from its recipe. ReadShape picks a reader by `kind`, and each reader
 * turns the `rows` into sections, stations, profile points or corners and then reads the options
 * of the whole shape. Rows that would break the geometry are reported on the row itself. Some
 * values may be left out, and then take a default or carry over from the row before.
 */
#include "bake/models/shapes/ShapeReader.h"

#include <algorithm>

namespace zelmar {
namespace {

using Shape = decltype(PlacedShape::shape);

/// The items of a list that must have at least `least`.
std::vector<Recipe> Several(const Recipe& list, size_t least) {
  std::vector<Recipe> items = list.Items();
  if (items.size() < least) list.Fail("needs at least " + std::to_string(least) + " entries");
  return items;
}

Loft::Contour ReadContour(const Recipe& recipe, Loft::Contour fallback) {
  // All or nothing: a contour that is given needs its four numbers.
  if (!recipe.Exists()) return fallback;
  return {recipe.At(0).Number(), recipe.At(1).Number(), recipe.At(2).Number(), recipe.At(3).Number()};
}

/// The place and the contours carry over from the section before.
Loft::Section ReadSection(const Recipe& row, const Loft::Section& before) {
  row.AllowOnly({"x", "upper", "lower", "rake", "lean"});
  // The five numbers are z, half width, bottom, middle and top. Lean carries over as well, but
  // rake falls back to zero in each row that does not give it.
  return {row.At(0).Number(),
          row.At(1).Number(),
          row.At(2).Number(),
          row.At(3).Number(),
          row.At(4).Number(),
          row["x"].Number(before.x),
          ReadContour(row["upper"], before.upper),
          ReadContour(row["lower"], before.lower),
          row["rake"].Vec2(glm::vec2(0)),
          row["lean"].Number(before.lean)};
}

Shape ReadLoft(const Recipe& recipe) {
  Loft loft;
  // Stands in as the row before the first, which therefore starts at x = 0 with round contours.
  Loft::Section section;
  for (const Recipe& row : Several(recipe["rows"], 2)) {
    section = ReadSection(row, section);
    // Equal depths fail too, since the loft divides by the distance between neighbouring sections.
    if (!loft.sections.empty() && section.z >= loft.sections.back().z)
      row.Fail("sections run from front to back");
    loft.sections.push_back(section);
  }
  // At least 1, because the loft divides by it.
  loft.segments = std::max(recipe["segments"].Integer(loft.segments), 1);
  if (recipe["slice"].Exists()) loft.slice = recipe["slice"].Vec2();
  loft.inflate = recipe["inflate"].Number(0);
  loft.intake = recipe["intake"].Number(0);
  loft.exhaust = recipe["exhaust"].Number(0);
  loft.open = recipe["open"].Flag(false);
  return loft;
}

Wing::Surface ReadSurface(const Recipe& row) {
  row.AllowOnly({"leading"});
  const float chord = row.At(3).Number();
  // Without a fifth entry both chords are the same.
  const Wing::Surface surface{row.At(0).Text(),
                              row.At(1).Number(),
                              row.At(2).Number(),
                              {chord, row.At(4).Number(chord)},
                              row["leading"].Flag(false)};
  // `from` and `to` are shares of the span: 0.2 to 0.6 passes, 0.6 to 0.2 or 0.5 to 0.5 does not.
  if (surface.from < 0 || surface.to > 1 || surface.from >= surface.to)
    row.Fail("must run outward within the span");
  return surface;
}

Shape ReadWing(const Recipe& recipe) {
  Wing wing;
  for (const Recipe& row : Several(recipe["rows"], 2)) {
    const Wing::Station station{
        {row.At(0).Number(), row.At(1).Number()}, row.At(2).Number(), row.At(3).Number(), row.At(4).Number()};
    if (station.lead <= station.trail) row.Fail("the leading edge must be ahead of the trailing edge");
    // Only a station with both coordinates equal is a repeat; sharing one of them is fine. Only
    // the row directly before is compared.
    if (!wing.stations.empty() && station.at == wing.stations.back().at)
      row.Fail("repeats the station before");
    wing.stations.push_back(station);
  }
  for (const Recipe& row : recipe["surfaces"].Items()) wing.surfaces.push_back(ReadSurface(row));
  return wing;
}

Shape ReadLathe(const Recipe& recipe) {
  Lathe lathe;
  glm::vec4 color{1};
  for (const Recipe& row : Several(recipe["rows"], 2)) {
    // A row without a colour keeps the one before, starting from white. The alpha is dropped when
    // the point is stored.
    color = row.At(2).Color(color);
    lathe.profile.push_back({row.At(0).Number(), row.At(1).Number(), color});
  }
  // Fewer than three sides would enclose nothing.
  lathe.sides = std::max(recipe["sides"].Integer(lathe.sides), 3);
  lathe.ribShade = recipe["ribs"].Number(1);
  lathe.banded = recipe["banded"].Flag(false);
  return lathe;
}

Shape ReadExtrusion(const Recipe& recipe) {
  // `from` and `to` have no fallback here. The defaults of the others leave the shape plain: no
  // bevel, full size and no shift at the far end.
  Extrusion extrusion{{},
                      recipe["from"].Number(),
                      recipe["to"].Number(),
                      recipe["bevel"].Number(0),
                      recipe["taper"].Vec2(glm::vec2(1)),
                      recipe["shift"].Vec2(glm::vec2(0))};
  // An outline needs three corners to enclose an area.
  for (const Recipe& row : Several(recipe["rows"], 3)) extrusion.outline.push_back(row.Vec2());
  return extrusion;
}

}  // namespace

Shape ReadShape(const Recipe& recipe) {
  // A new kind needs a reader with this signature and an entry here.
  const auto read = recipe["kind"].Choose<Shape (*)(const Recipe&)>(
      {{"loft", ReadLoft}, {"wing", ReadWing}, {"lathe", ReadLathe}, {"extrusion", ReadExtrusion}});
  return read(recipe);
}

}  // namespace zelmar
