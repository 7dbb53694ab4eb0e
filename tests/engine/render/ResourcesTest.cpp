/*
 * Checks what the renderer draws with: pixels, built-in meshes, materials, and models read from
 * files. Scenes and templates are written as text and loaded, then the resulting objects are
 * inspected without drawing. Two themes recur: a change to one object's material must not reach
 * others that share it, and a bad file must give one error and no more.
 */
#include <fstream>

#include "engine/render/drawing/MeshRenderer.h"
#include "engine/render/models/Model.h"
#include "engine/render/resources/Texture.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ResourcesTest = EngineTest;

/// The share of the triangles whose clockwise side is the one that their first vertex's normal points to.
float ShareFacingTheirNormals(const Mesh& mesh) {
  int agreeing = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.positions[mesh.indices[i]];
    const Vec3 face = Cross(mesh.positions[mesh.indices[i + 1]] - a, mesh.positions[mesh.indices[i + 2]] - a);
    // Triangles without area have a cross product of 0; the small negative bound counts them as
    // agreeing instead of leaving them to rounding.
    agreeing += Dot(face, mesh.normals[mesh.indices[i]]) > -1e-6f;
  }
  // A mesh without triangles divides 0 by 0, and the result equals no expected share.
  return static_cast<float>(agreeing) / static_cast<float>(mesh.TriangleCount());
}

TEST(PixelsTest, SamplesExactlyBetweenEqualPixelsAndClampsAtTheEdge) {
  Pixels pixels({4, 2}, Color::FromHex(0x333333));
  pixels.Set(3, 1, kWhite);
  // The comparison is exact: blending four equal pixels must not drift from 51 / 255 by rounding.
  EXPECT_EQ(pixels.Sample(0.31f, 0.47f).r, 51 / 255.0f);
  // Pixel centres lie at halves, so 0.75 * 4 - 0.5 = 2.5 falls midway between columns 2 and 3 of
  // the upper row: (0.2 + 1) / 2 = 0.6.
  EXPECT_FLOAT_EQ(pixels.Sample(0.75f, 0.75f).r, 0.6f);
  EXPECT_EQ(pixels.Sample(7, 7), kWhite);
}

TEST_F(ResourcesTest, PrimitivesAreWoundTowardsTheirNormals) {
  for (const char* name : {"quad", "cube", "sphere", "cone", "dome"}) {
    EXPECT_EQ(ShareFacingTheirNormals(*Assets::Load<Mesh>(name)), 1) << name;
  }
}

TEST_F(ResourcesTest, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
  WriteData("assets/test", R"(return Material "Flame" {
    base = "Glowing", parameters = { _TintColor = "#FF0000", _Heat = 2 } })");
  LoadScene(R"(return {
    object "A" { MeshRenderer { material = "Flame", tint = "#00FF00" } },
    object "B" { MeshRenderer { material = "Flame" } },
  })");
  const Ref<MeshRenderer> copy = Instantiate(FindObject("A"))->GetComponent<MeshRenderer>();
  // With the original gone, the copy's tint has to be its own.
  DestroyNow(FindObject("A"));

  EXPECT_EQ(copy->Tint(), Color::FromHex(0x00FF00));
  EXPECT_EQ(copy->OwnMaterial().GetFloat("_Heat"), 2);
  // The blend comes from Glowing through Flame, so the renderer's own material inherits over both
  // steps.
  EXPECT_EQ(copy->OwnMaterial().blend, Blend::Additive);
  EXPECT_EQ(Find<MeshRenderer>("B")->Tint(), Color::FromHex(0xFF0000));

  copy->SetSharedMaterial(Assets::Load<Material>("Lit"));
  // Setting a shared material also discards the renderer's own one; otherwise the green copy would
  // still show.
  EXPECT_EQ(copy->ShownMaterial(), Assets::Load<Material>("Lit"));
}

TEST_F(ResourcesTest, AModelBecomesNamedObjectsInTheGamesSpace) {
  WriteData("templates/Jet", R"(return object "Jet" { model = "jets/F16" })");
  LoadScene(R"(return instance "Jet" {
    layer = "Enemy", Model { skin = "effects/glow", materials = { Trim = "Unlit" } } })");
  const Ref<SceneObject> jet = Instantiate(FindObject("Jet"));

  // Right is +x and the nose points to +z, so the nozzles lie at negative z.
  EXPECT_GT(jet->FindDescendant("WingTipR")->Position().x, 3);
  EXPECT_LT(jet->FindDescendant("Nozzle1")->Position().z, -3);
  EXPECT_EQ(jet->FindDescendant("Muzzle")->Layer(), LayerNumber("Enemy"));
  const Ref<MeshRenderer> body = jet->FindDescendant("Body")->GetComponent<MeshRenderer>();
  EXPECT_GT(ShareFacingTheirNormals(*body->mesh), 0.95f);
  EXPECT_TRUE(body->materials.Contains(Assets::Load<Material>("Unlit")));
  EXPECT_EQ(body->model, jet->GetComponent<Model>());

  const auto skinOf = [](Ref<SceneObject> model) {
    return model->FindDescendant("LOD1")->GetComponent<MeshRenderer>()->SharedMaterial()->GetTexture(
        "_MainTex");
  };
  EXPECT_EQ(skinOf(jet)->Name(), "effects/glow");
  // The new skin belongs to the instance alone: the template still shows the picture that came
  // with the model.
  EXPECT_THAT(skinOf(Assets::Template("Jet"))->Name(), HasSubstr("skins/F16"));
}

TEST_F(ResourcesTest, EachMissingFileIsNamedOnce) {
  LoadScene(R"(return object "A" {
    model = "no/model",
    MeshRenderer { material = Material { shader = "noShader", parameters = { _MainTex = "no/picture" } } } })");
  // The matcher wants exactly these three in this order, so a repeated report fails as well.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("no model \"no/model\""), HasSubstr("shaders/noShader.glsl"),
                          HasSubstr("no picture \"no/picture\"")));
}

TEST_F(ResourcesTest, EachDamagedFileIsNamedOnce) {
  const std::filesystem::path broken = platform.GetProfile().Folder() / "broken";
  for (const char* extension : {".png", ".glb"})
    std::ofstream(broken.string() + extension) << "not what it says it is";

  const Ref<Texture> texture = Assets::Load<Texture>(broken);
  // A damaged picture still gives a texture, of one pixel, so its users need not handle an unset
  // reference.
  EXPECT_EQ(texture->Size(), PixelSize(1, 1));
  EXPECT_FALSE(texture->IsReadable());
  LoadScene(fmt::format(R"(return object "A" {{ model = "{}" }})", broken.string()));
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("broken.png cannot be read"), HasSubstr("broken.glb cannot be read")));
}

}  // namespace
}  // namespace zelmar
