/*
 * Checks the blood screen effect on a camera: its amount is limited, its material is reused or
 * refused according to the shader, and it switches itself off where nothing can be drawn. The
 * first fixture draws into a small image; the last test uses the plain one, which does not draw.
 */
#include <filesystem>
#include <fstream>

#include "engine/data/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/render/resources/Shader.h"
#include "support/EngineTest.h"
#include "support/LoggedProblems.h"
#include "weapons/effects/BloodScreenEffect.h"

namespace zelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kCamera[] = R"(return object "Eye" {
  tag = "MainCamera", Camera {}, BloodScreenEffect { bloodShader = "blood", mainTexture = "hud/blood" } })";

class ScreenEffectsTest : public EngineTest {
 protected:
  ScreenEffectsTest() : EngineTest({.screenSize = {32, 32}, .draw = true}) {}
};

TEST_F(ScreenEffectsTest, TheBloodIsAtMostFullAndIsStoredSo) {
  LoadScene(kCamera);
  BloodScreenEffect& blood = *Find<BloodScreenEffect>("Eye");
  blood.bloodAmount = 1.7f;
  // The limit is applied while drawing, so the amount reads 1 only after an image has been made.
  Renderer::Screenshot();
  EXPECT_TRUE(blood.IsEnabled());
  EXPECT_EQ(blood.bloodAmount, 1);
}

TEST_F(ScreenEffectsTest, AMaterialIsKeptWhileItDrawsWithTheShaderAndNoneIsMadeForAFaultyOne) {
  const std::filesystem::path shaders = DataFolder() / "shaders";
  std::filesystem::create_directories(shaders);
  // The fragment stage uses an undeclared name, so it fails to compile and the error quotes that
  // name.
  std::ofstream(shaders / "faulty.glsl")
      << "#include \"include/effect.glsl\"\n#ifdef FRAGMENT\nvoid main() { outColor = nonsense; }\n#endif\n";
  LoadScene(kCamera);
  BloodScreenEffect& blood = *Find<BloodScreenEffect>("Eye");
  Renderer::Screenshot();
  const Ref<Shader> shader = Assets::Load<Shader>("blood");

  EXPECT_FALSE(blood.CheckShaderAndCreateMaterial({}, {}));
  const Ref<Material> made = blood.CheckShaderAndCreateMaterial(shader, {});
  ASSERT_TRUE(made);
  EXPECT_EQ(made->shader, shader);
  EXPECT_EQ(blood.CheckShaderAndCreateMaterial(shader, made), made);
  EXPECT_EQ(blood.Material(), blood.Material()) << "made once";
  // A usable old material does not help: with a shader that fails, the answer is empty.
  EXPECT_FALSE(blood.CheckShaderAndCreateMaterial(Assets::Load<Shader>("faulty"), made));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nonsense")));
}

using UndrawnScreenEffectsTest = EngineTest;

TEST_F(UndrawnScreenEffectsTest, ARunThatCannotDrawSwitchesTheEffectsOff) {
  // Stands before the scene loads, so that a message logged during loading is caught too.
  LoggedProblems problems;
  LoadScene(kCamera);
  RunFrames();
  EXPECT_FALSE(Find<BloodScreenEffect>("Eye")->IsEnabled());
  EXPECT_THAT(problems.lines,
              ElementsAre(HasSubstr("This platform does not support image effects or render textures.")));
}

}  // namespace
}  // namespace zelmar
