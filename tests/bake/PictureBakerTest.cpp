/*
 * Writes Lua recipes and one SVG into a temporary art folder, bakes them and reads the PNG back,
 * so expected values are whole bytes as stored in the file. Faulty recipes are checked by the
 * message they raise, and the noise functions are called directly.
 */
#include <fstream>

#include "bake/ArtFolder.h"
#include "bake/core/Image.h"
#include "bake/core/Noise.h"
#include "bake/pictures/PictureBaker.h"

namespace zelmar {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class PictureBakerTest : public ArtFolder {
 protected:
  Image Bake(const std::string& name, const std::string& text) const {
    Job job = Source(name, text);
    BakePicture(job);
    return Image::ReadPng(job.OutputPath(".png"));
  }

  static glm::ivec4 Bytes(const Image& image, int x, int y) { return glm::round(image.At(x, y) * 255.0f); }
};

TEST_F(PictureBakerTest, ChannelsKeepExactValuesUnderZeroAlpha) {
  // Two frames a side make four cells of 2 x 2 pixels, numbered along the rows from 0. Pixel (2,
  // 0) is the first column of frame 1, where u = 0.5 / 2 = 0.25 gives 64. Pixel (1, 3) is the
  // second column of frame 2, where u = 0.75 gives 191.
  const Image image = Bake("atlas.lua", R"(return { size = 4, frames = 2,
    pixel = function(u, v, frame) return frame / 255, u, 200 / 255, 0 end })");
  EXPECT_EQ(Bytes(image, 2, 0), glm::ivec4(1, 64, 200, 0));
  EXPECT_EQ(Bytes(image, 1, 3), glm::ivec4(2, 191, 200, 0));
}

TEST_F(PictureBakerTest, NormalsLeanAwayFromRisingGround) {
  const Image image = Bake("slope.lua", "return { size = 8, depth = 1, height = function(u) return u end }");
  // Height grows as fast as u, so the normal is (-1, 0, 1) / sqrt(2). Mapped from -1..1 to bytes
  // that is 37, 128 and 218. Alpha holds the height at the pixel's centre, 4.5 / 8 = 0.5625, or
  // 143.
  EXPECT_EQ(Bytes(image, 4, 4), glm::ivec4(37, 128, 218, 143));
}

TEST_F(PictureBakerTest, DrawingsAreRasterisedWhateverTheirName) {
  // The space, dollar, brackets and semicolon all mean something to a shell, so the name must
  // reach the rasteriser untouched.
  const Image image = Bake("a $(b);.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2">
    <rect width="2" height="2" fill="#FBE25D"/></svg>)");
  EXPECT_EQ(Bytes(image, 0, 0), glm::ivec4(0xFB, 0xE2, 0x5D, 255));
  EXPECT_EQ(Bytes(image, 3, 0).a, 0);
}

TEST_F(PictureBakerTest, RequiredFilesAreListedForTheBuild) {
  Source("kit/grey.lua", "return function() return 0.5 end");
  Job job = Source("grey.lua", "return { size = 1, pixel = require 'kit/grey' }");
  job.stamp = folder / "stamp";
  // What a recipe requires is known only once it has run, so the stamp has to be written after the
  // bake.
  BakePicture(job);
  job.WriteStamp();
  std::string rule;
  std::getline(std::ifstream(folder / "stamp.d"), rule);
  EXPECT_THAT(rule, HasSubstr("kit/grey.lua"));
}

TEST_F(PictureBakerTest, ABadRecipeNamesItsFileAndItsFault) {
  // Positions in a path count from 1, as in Lua, so size[2] is the 'x'. The last two fail because
  // the recipe's environment lacks io altogether and has a math table without random.
  const std::pair<const char*, const char*> cases[] = {
      {"return {", "near <eof>"},
      {"return 3", "must return a table"},
      {"return { size = 2, pixle = 1 }", "pixle: unknown field"},
      {"return { pictures = { a = { size = { 2, 'x' } } } }", "pictures.a.size[2]: expected a number"},
      {"return { pictures = { ['../a'] = {} } }", "cannot name a file"},
      {"return { size = 2, pixel = function() return 0 / 0 end }", "not a finite number"},
      {"return require '../secret'", "not a file in the art folder"},
      {"return io.open('x')", "global 'io'"},
      {"return math.random()", "field 'random'"},
  };
  for (const auto& [text, fault] : cases) {
    EXPECT_THAT(Complaint(BakePicture, text), AllOf(HasSubstr("bad.lua"), HasSubstr(fault)));
  }
}

TEST(NoiseTest, RepeatsOverTheUnitSquare) {
  const Octaves octaves{.cells = {3, 5}, .seed = 2};
  const glm::vec2 point(0.3125f, 0.75f);
  // Whole steps along both axes, one of them into negative coordinates. A whole number of cells
  // fits the unit square, so the same cells must return.
  const glm::vec2 repeat = point + glm::vec2(1, -2);
  EXPECT_NEAR(FractalNoise(point, octaves), FractalNoise(repeat, octaves), 1e-4);
  EXPECT_NEAR(CellularNoise(point, {3, 5}, 2).nearest, CellularNoise(repeat, {3, 5}, 2).nearest, 1e-4);
  // Guards against noise that repeats only because it is constant.
  EXPECT_NE(FractalNoise(point, octaves), FractalNoise(point + 0.5f, octaves));
}

}  // namespace
}  // namespace zelmar
