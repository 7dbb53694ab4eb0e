/*
 * Reads the paint section of a recipe into liveries and one flat list of decals. Each reader first
 * checks the keys, then fills a struct, handing the struct's own defaults on as fallbacks. The
 * order of both lists matters later: the first livery is the one the model wears, and later decals
 * are painted over earlier ones.
 */
#include "bake/models/paint/PaintScheme.h"

namespace zelmar {
namespace {

Livery ReadLivery(const Recipe& recipe) {
  using enum Livery::Pattern;
  recipe.AllowOnly(
      {"name", "base", "underside", "camouflage", "pattern", "scale", "softness", "wear", "colors"});
  Livery livery{recipe["name"].Text(), recipe["base"].Color(),
                recipe["underside"].Color(recipe["base"].Color())};
  if (livery.name.find_first_of("/.") != std::string::npos) recipe["name"].Fail("cannot name a file");
  for (const Recipe& color : recipe["camouflage"].Items()) livery.camouflage.push_back(color.Color());
  if (recipe["pattern"].Exists()) {
    livery.pattern = recipe["pattern"].Choose<Livery::Pattern>(
        {{"blotches", Blotches}, {"splinters", Splinters}, {"blocks", Blocks}, {"stripes", Stripes}});
  }
  livery.scale = recipe["scale"].Number(livery.scale);
  livery.softness = recipe["softness"].Number(livery.softness);
  livery.wear = recipe["wear"].Number(livery.wear);
  for (const auto& [name, color] : recipe["colors"].Fields()) livery.colors[name] = color.Color();
  return livery;
}

/// Decals may be grouped in lists of any depth.
void ReadDecals(const Recipe& recipe, std::vector<Decal>& decals) {
  using enum Decal::View;
  // A node without a view counts as a group, and its items are read depth first, so nesting
  // doesn't change the painting order.
  if (!recipe["view"].Exists()) {
    for (const Recipe& item : recipe.Items()) ReadDecals(item, decals);
    return;
  }
  recipe.AllowOnly({"view", "width", "blur", "color", "opacity", "on", "wraps", "seamless"});
  // The reference stays valid because nothing more is added to the list before this call ends.
  Decal& decal = decals.emplace_back();
  decal.view = recipe["view"].Choose<Decal::View>(
      {{"top", Top}, {"bottom", Bottom}, {"left", Left}, {"right", Right}, {"front", Front}, {"back", Back}});
  for (const Recipe& point : recipe.Items()) decal.points.push_back(point.Vec2());
  // DistanceOutside reads the first point without checking for one.
  if (decal.points.empty()) recipe.Fail("a decal needs points");
  decal.width = recipe["width"].Number(0);
  decal.blur = recipe["blur"].Number(0);
  decal.color = recipe["color"].Text();
  if (decal.color.starts_with('#')) decal.opacity = recipe["color"].Color().a;
  // Multiplies with the alpha of a literal colour: alpha 0.5 and opacity 0.5 leave 0.25.
  decal.opacity *= recipe["opacity"].Number(1);
  decal.on = recipe["on"].Text("");
  decal.wraps = recipe["wraps"].Flag(false);
  decal.seamless = recipe["seamless"].Flag(false);
}

}  // namespace

PaintScheme PaintScheme::Read(const Recipe& recipe) {
  recipe.AllowOnly({"size", "seams", "plate_size", "liveries", "decals"});
  PaintScheme scheme;
  scheme.size = recipe["size"].Integer(scheme.size);
  scheme.seams = recipe["seams"].Number(scheme.seams);
  scheme.plateSize = recipe["plate_size"].Number(scheme.plateSize);
  for (const Recipe& livery : recipe["liveries"].Items()) scheme.liveries.push_back(ReadLivery(livery));
  ReadDecals(recipe["decals"], scheme.decals);
  return scheme;
}

}  // namespace zelmar
