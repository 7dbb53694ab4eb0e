/*
 * Turns a job into PNG files. An `.svg` source goes straight to the converter; anything else is
 * loaded as a recipe, holding one picture or a set under `pictures`. `BakeRecipe` either converts
 * inline SVG or lets `Paint` call the recipe's function pixel by pixel, and `NormalMap` turns
 * painted heights into directions.
 */
#include "bake/pictures/PictureBaker.h"

#include <array>
#include <stdexcept>

#include "bake/core/Image.h"
#include "bake/core/Program.h"
#include "bake/core/Recipe.h"

namespace zelmar {
namespace {

constexpr int kMaxSide = 8192;

glm::ivec2 ReadExtent(const Recipe& value) {
  const glm::ivec2 extent = value.IsNumber() ? glm::ivec2(value.Integer()) : glm::ivec2(value.Vec2());
  // Clamping alters a value outside 1 to 8192 on either axis, so 0 and 8193 fail.
  if (extent != glm::clamp(extent, 1, kMaxSide)) value.Fail("out of range");
  return extent;
}

// The number of values returned picks their meaning: two are grey and alpha, three an opaque
// colour.
glm::vec4 Shade(const Recipe& function, glm::dvec2 point, int frame) {
  std::array<float, 4> out{};
  switch (function.Call({point.x, point.y, static_cast<double>(frame)}, out)) {
    case 1: return {out[0], out[0], out[0], 1};
    case 2: return {out[0], out[0], out[0], out[1]};
    case 3: return {out[0], out[1], out[2], 1};
    case 4: return {out[0], out[1], out[2], out[3]};
    default: function.Fail("returned no colour");
  }
}

/// Calls the function for the centre of every pixel. Frames run from left to right, then downwards.
Image Paint(const Recipe& function, glm::ivec2 size, glm::ivec2 frames) {
  Image image(size.x, size.y);
  const glm::ivec2 frameSize = size / frames;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // With size 64x32 and 4x2 frames, pixel (20, 17) is in frame (1, 1), number 5, at point
      // (4.5, 1.5) / 16.
      const glm::ivec2 frame = glm::ivec2(x, y) / frameSize;
      const glm::dvec2 point = (glm::dvec2(glm::ivec2(x, y) % frameSize) + 0.5) / glm::dvec2(frameSize);
      image.At(x, y) = Shade(function, point, frame.y * frames.x + frame.x);
    }
  }
  return image;
}

/// Red leans right and green towards the top; alpha keeps the height. The edges wrap.
Image NormalMap(const Image& heights, float depth) {
  const int width = heights.Width();
  const int height = heights.Height();
  const auto at = [&](int x, int y) { return heights.At((x + width) % width, (y + height) % height).r; };
  // The two neighbours compared lie 2 / width of the picture apart, so `depth` is measured in
  // picture widths.
  const float steepness = depth * width / 2;
  Image normals(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows count downwards, hence the opposite order for y.
      const glm::vec2 lean(at(x - 1, y) - at(x + 1, y), at(x, y + 1) - at(x, y - 1));
      normals.At(x, y) = glm::vec4(glm::normalize(glm::vec3(lean * steepness, 1)) * 0.5f + 0.5f, at(x, y));
    }
  }
  return normals;
}

/// Converts the SVG in the file `drawing`, which the recipe or file `source` supplied.
void Rasterise(const std::filesystem::path& drawing, const std::filesystem::path& png, const Job& job) {
  try {
    WriteWholeFile(png, RunProgram({"rsvg-convert", std::filesystem::absolute(drawing)}));
  } catch (const std::runtime_error& error) {
    // Names the source, since `drawing` may be a temporary file that the reader has never seen.
    throw std::runtime_error(job.source.string() + ": " + error.what());
  }
}

void BakeRecipe(const Recipe& recipe, const std::filesystem::path& png, const Job& job) {
  if (recipe["svg"].Exists()) {
    recipe.AllowOnly({"svg"});
    // Named after its PNG, so that pictures of one set do not share a file.
    const std::filesystem::path drawing = png.string() + ".svg";
    WriteWholeFile(drawing, recipe["svg"].Text());
    Rasterise(drawing, png, job);
    std::filesystem::remove(drawing);
    return;
  }

  recipe.AllowOnly({"size", "frames", "pixel", "height", "depth"});
  const glm::ivec2 size = ReadExtent(recipe["size"]);
  const glm::ivec2 frames = recipe["frames"].Exists() ? ReadExtent(recipe["frames"]) : glm::ivec2(1);
  // A remainder would leave pixels in `Paint` that belong to no frame.
  if (size % frames != glm::ivec2(0)) recipe["frames"].Fail("must divide the size evenly");
  // `height` wins when `pixel` is given too.
  if (recipe["height"].Exists()) {
    NormalMap(Paint(recipe["height"], size, frames), recipe["depth"].Number()).WritePng(png);
  } else {
    Paint(recipe["pixel"], size, frames).WritePng(png);
  }
}

}  // namespace

void BakePicture(Job& job) {
  if (job.source.extension() == ".svg") return Rasterise(job.source, job.OutputPath(".png"), job);

  const Recipe recipe = Recipe::Load(job);
  if (!recipe["pictures"].Exists()) return BakeRecipe(recipe, job.OutputPath(".png"), job);
  recipe.AllowOnly({"pictures"});
  for (const auto& [name, picture] : recipe["pictures"].Fields()) {
    BakeRecipe(picture, job.MemberPath(name, ".png"), job);
  }
}

}  // namespace zelmar
