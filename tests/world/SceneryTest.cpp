/*
 * Checks the scenery builders on small scenes whose results can be worked out by hand: merged town
 * meshes, tangents, a looping vehicle track, base locations, two generated terrains and a height
 * field's settings. Merging has the most rules: pieces go in as they stood relative to the merging
 * object, sub-meshes follow material names, an object named "x" spares its subtree, and one named
 * "-" has its winding reversed.
 */
#include "engine/physics/colliders/MeshCollider.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "support/EngineTest.h"
#include "world/legacy/AutoScaledTerrain.h"
#include "world/legacy/HeightField.h"
#include "world/legacy/ModernTerrainGenerator.h"
#include "world/scenery/MergeMesh.h"
#include "world/scenery/VerdexLocation.h"
#include "world/scenery/VerdexTangent.h"
#include "world/scenery/VerdexVehicleTrack.h"

namespace zelmar {
namespace {

using testing::Each;

class SceneryTest : public EngineTest {
 protected:
  static Mesh& MeshOf(std::string_view object) { return *Find<MeshRenderer>(object)->mesh; }
};

TEST_F(SceneryTest, MergingJoinsByMaterialSkipsXAndTurnsMirroredPiecesOver) {
  // Three quads reach the merge: House, its child and Roof. Shed's renderer has no mesh, and what
  // lies below "x" is left alone.
  LoadScene(R"(
    local function quad(material) return MeshRenderer { mesh = "quad", material = material } end
    return { object "Town" { position = { 100, 0, 0 }, MergeMesh { mergeOnStart = true },
      object "House" { position = { 0, 10, 0 }, quad "Lit", object "-" { quad "Unlit" } },
      object "Shed" { MeshRenderer {}, object "Roof" { quad "Lit" } },
      object "x" { object "Spared" { quad "Lit" } } } })");
  const Mesh& merged = MeshOf("Town");
  ASSERT_EQ(merged.SubMeshCount(), 2);
  EXPECT_EQ(merged.IndicesOf(0).size(), 12);
  // The second piece has vertices 4 to 7, and its name "-" swaps the last two corners of each
  // triangle, so its index 1 is the quad's index 2 plus 4.
  EXPECT_EQ(merged.IndicesOf(1)[1], 4 + merged.IndicesOf(0)[2]);
  // Bounds are relative to Town, so its x of 100 does not appear, while House's height of 10 does:
  // 10 + 0.5.
  EXPECT_THAT(merged.LocalBounds().max, IsNear({0.5f, 10.5f, 0}));
  EXPECT_FALSE(Find<MeshRenderer>("Roof")->IsEnabled());
  EXPECT_TRUE(Find<MeshRenderer>("Spared")->IsEnabled());
  EXPECT_EQ(*MergeMesh::verticesCnt, 12) << "three quads are merged";
}

TEST_F(SceneryTest, WhatIsTooMuchToMergeStaysVisible) {
  // 1025 pieces are one more than a merge takes, and the last one stays as it was. The 199 spheres
  // bring enough vertices to push indices past 65535, which 16 bits could not hold.
  LoadScene(R"(
    local town = { MergeMesh { mergeOnStart = true } }
    for i = 1, 1025 do town[i + 1] = object("Ball " .. i) { MeshRenderer { mesh = i < 200 and "sphere" or "quad", material = "Lit" } } end
    return { object "Town" (town) })");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("1 left unmerged")));
  EXPECT_TRUE(Find<MeshRenderer>("Ball 1025")->IsEnabled());
  EXPECT_GT(std::ranges::max(MeshOf("Town").indices), 65535);
}

TEST(TangentTest, FollowsTheTextureAndSurvivesADegenerateTriangle) {
  Mesh mesh;
  mesh.positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}};
  // Vertices 2 and 3 share a texture coordinate, so the second triangle covers no texture area and
  // gives no direction. Vertex 1 must take its tangent from the first triangle alone; vertex 3,
  // which has only the second, must still get one of unit length lying in the surface.
  mesh.uvs = {{0, 0}, {0, 1}, {1, 0}, {1, 0}};
  mesh.indices = {0, 1, 2, 2, 1, 3};
  mesh.RecalculateNormals();
  VerdexTangent().CreateTangent(mesh);
  EXPECT_EQ(mesh.tangents[1], Vec4(1, 0, 0, -1));
  EXPECT_NEAR(Length(Vec3(mesh.tangents[3])), 1, 1e-5f);
  EXPECT_EQ(mesh.tangents[3].y, 0);
}

TEST_F(SceneryTest, ATrackLoopsAndFindsOnlyNearPoints) {
  LoadScene(
      R"(return { object "Far" { position = { -1000, 0, 0 } }, object "Near" { position = { 40, 0, 0 } },
    object "Track" { VerdexVehicleTrack { var_point = { "A", "B" } }, object "A" {}, object "B" { position = { 50, 0, 0 } } } })");
  const auto track = Find<VerdexVehicleTrack>("Track");
  // As data calls them.
  const auto node = [&track](const char* operation, Ref<SceneObject> from) {
    const std::vector<Value> arguments{Value(from)};
    const Value found = track->ReflectedType().FindOperation(operation, 1)->Invoke(*track, arguments);
    const Handle* handle = found.If<Handle>();
    return handle ? handle->Find() : nullptr;
  };
  // Near is 10 from B and 40 from A, so B is the nearest; Far is 1000 from A, beyond reach. After
  // B, the last point, comes A again.
  EXPECT_EQ(node("Verdex_FindNearestNode", FindObject("Near")), track->var_point[1].Get());
  EXPECT_FALSE(node("Verdex_FindNearestNode", FindObject("Far")));
  EXPECT_EQ(node("Verdex_GetNextNode", track->var_point[1]), track->var_point[0].Get());
  EXPECT_FALSE(node("Verdex_GetNextNode", FindObject("Far")));
  for (const char* operation : {"Verdex_FindNearestNode", "Verdex_GetNextNode"})
    EXPECT_FALSE(node(operation, nullptr)) << operation << " from nothing finds nothing";
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SceneryTest, TheFirstBaseLocationOutlastsScenes) {
  EXPECT_FALSE(VerdexBaseLocation::GetForestTemplate());
  LoadScene(
      R"(return { object "First" { VerdexBaseLocation { forestTemplates = { template "world/forests/Snow" } } } })");
  LoadScene(R"(return { object "Second" { VerdexBaseLocation {} } })");
  // The second component gives way to the first, which is still there after its scene has gone, so
  // the forest template comes from First. It named no base location template, hence the empty
  // answer.
  EXPECT_FALSE(Find<VerdexBaseLocation>("Second"));
  EXPECT_TRUE(VerdexBaseLocation::GetForestTemplate());
  EXPECT_FALSE(VerdexBaseLocation::GetBaseLocationTemplate());
}

TEST_F(SceneryTest, TheNoiseTerrainScalesItsGridAndFacesUp) {
  LoadScene(R"(return { object "Hills" { MeshRenderer {}, AutoScaledTerrain {} } })");
  const auto hills = Find<AutoScaledTerrain>("Hills");
  // Terrain size against vertices along one side. The side has a floor: a size of 10 still gets
  // 16. Each rebuild must keep the same renderer.
  const std::pair<float, int> sides[] = {{8000, 80}, {24000, 242}, {10, 16}};
  for (const auto& [size, side] : sides) {
    hills->terrainSize = size;
    hills->GenerateTerrain();
    EXPECT_EQ(hills->meshFilter, Find<MeshRenderer>("Hills"));
    EXPECT_EQ(MeshOf("Hills").VertexCount(), side * side);
    EXPECT_THAT(MeshOf("Hills").normals, Each(testing::Truly([](Vec3 normal) { return normal.y > 0; })));
  }
}

TEST_F(SceneryTest, ThePictureTerrainStaysFiniteWithoutResolutionOrHeight) {
  LoadScene(
      R"(return { object "Plain" { MeshRenderer {}, MeshCollider {}, ModernTerrainGenerator { heightmap = "world/surfaces/sea_floor",
    resolution = 0, heightScale = 0, colorByHeight = { { 0, "#00FF00" }, { 1, "#FF0000" } } } } })");
  const auto generator = Find<ModernTerrainGenerator>("Plain");
  EXPECT_TRUE(generator->_isInitialized) << "creation takes the renderer and the collider";
  EXPECT_EQ(generator->meshFilter, Find<MeshRenderer>("Plain"));
  RunFrames(2);
  ASSERT_TRUE(generator->meshCollider);
  EXPECT_EQ(generator->meshCollider->GetMesh(), Find<MeshRenderer>("Plain")->mesh)
      << "the collider has the grid";
  // With resolution and height scale both 0, the grid still has one cell of four vertices, flat
  // and facing up, and height 0 takes the first colour, green.
  EXPECT_THAT(MeshOf("Plain").LocalBounds().max, IsNear({500, 0, 500}));
  EXPECT_THAT(MeshOf("Plain").normals, Each(IsNear(kUp)));
  EXPECT_EQ(MeshOf("Plain").colors, std::vector(4, Color::FromHex(0x00FF00)));
}

TEST_F(SceneryTest, AHeightFieldTakesItsDetailAndNeighbours) {
  LoadScene(R"(return { object "West" { HeightField {} }, object "Tile" { HeightField {},
    TerrainDetail { draw = false, heightmapPixelError = 9 }, TerrainNeighbors { left = "West" } } })");
  const auto tile = Find<HeightField>("Tile");
  EXPECT_EQ(tile->heightmapPixelError, 9);
  // draw = false shows up as a tree distance of 0, while the pixel error is taken over unchanged.
  EXPECT_EQ(tile->treeDistance, 0);
  EXPECT_EQ(tile->left, Find<HeightField>("West"));
}

}  // namespace

TEST_F(SceneryTest, AMergeCopiesEachPieceAsItStoodAndRecordsWhatItJoined) {
  // Town is moved and turned by 30 degrees, yet the expected positions ignore both, as pieces are
  // merged in Town's own space. A, B and B's child go in; the inactive object and the subtree "x"
  // do not.
  LoadScene(R"(
    return { object "Town" { position = { 100, 0, 0 }, rotation = { 0, 30, 0 }, MergeMesh {},
      object "A" { position = { 0, 10, 0 }, rotation = { 0, 180, 0 }, MeshRenderer { mesh = "quad", material = "Lit" } },
      object "Off" { active = false, MeshRenderer { mesh = "quad", material = "Lit" } },
      object "x" { object "Spared" { MeshRenderer { mesh = "quad", material = "Lit" } } },
      object "B" { position = { 0, 0, 5 }, MeshRenderer { mesh = "cube", material = "Unlit" },
        object "-" { MeshRenderer { mesh = "quad", material = "Lit" } } } } })");
  const auto merge = Find<MergeMesh>("Town");
  // A copy of "Lit" under the same name joins the same sub-mesh.
  const std::unique_ptr<Material> twin = Find<MeshRenderer>("-")->SharedMaterial()->Clone();
  Find<MeshRenderer>("-")->SetSharedMaterial(*twin);
  merge->ReflectedType().FindOperation("MergeMeshNow")->Invoke(*merge);

  const Mesh& quad = *Find<MeshRenderer>("A")->mesh;
  const Mesh& cube = *Find<MeshRenderer>("B")->mesh;
  const Mesh& merged = MeshOf("Town");
  // A's quad takes vertices 0 to 3, B's cube 4 to 27 and the child's quad 28 to 31; these offsets
  // return in the index checks below.
  ASSERT_EQ(merged.VertexCount(), 4 + 24 + 4);
  for (int i = 0; i < 4; ++i) {
    const Vec3 p = quad.positions[i];
    EXPECT_THAT(merged.positions[i], IsNear({-p.x, p.y + 10, -p.z})) << "turned about the vertical";
    EXPECT_THAT(merged.normals[i], IsNear(-quad.normals[i]));
    // The name "-" changes only the winding: positions and normals are those of the quad, moved by
    // B's 5 along z.
    EXPECT_THAT(merged.positions[28 + i], IsNear(p + Vec3(0, 0, 5)));
    EXPECT_THAT(merged.normals[28 + i], IsNear(quad.normals[i]));
  }
  for (int i = 0; i < 24; ++i)
    EXPECT_THAT(merged.positions[4 + i], IsNear(cube.positions[i] + Vec3(0, 0, 5)));
  EXPECT_EQ(merged.uvs[29], quad.uvs[1]);
  EXPECT_EQ(merged.colors, std::vector<Color>(32, kWhite));

  // The lit quads first, the second one wound the other way round; then the cube.
  std::vector<int> lit(quad.indices.begin(), quad.indices.end());
  // Swapping the second and third corner of each triangle reverses its winding: 0, 1, 2 would
  // become 28, 30, 29.
  for (std::size_t i = 0; i < quad.indices.size(); i += 3)
    lit.insert(lit.end(),
               {28 + int(quad.indices[i]), 28 + int(quad.indices[i + 2]), 28 + int(quad.indices[i + 1])});
  std::vector<int> unlit;
  for (const Mesh::Index index : cube.indices) unlit.push_back(4 + int(index));
  ASSERT_EQ(merged.SubMeshCount(), 2);
  EXPECT_THAT(merged.IndicesOf(0), testing::ElementsAreArray(lit));
  EXPECT_THAT(merged.IndicesOf(1), testing::ElementsAreArray(unlit));
  // One index list per material, in the order the materials were first met: A's lit one, then B's.
  EXPECT_EQ(merge->triangles, (List<std::vector<int>>{lit, unlit}));
  EXPECT_EQ(Find<MeshRenderer>("Town")->materials, merge->materials);
  EXPECT_EQ(merge->mesh.Get(), &merged);

  const auto read = [&merge](const char* field) {
    return merge->ReflectedType().FindField(field)->Get(*merge);
  };
  EXPECT_EQ(read("indexV").AsInteger(), 32);
  EXPECT_EQ(read("indexO").AsInteger(), 3);
  EXPECT_EQ(read("indexM").AsInteger(), 2);
  EXPECT_EQ(merge->indexT, (List<int>{12, 36})) << "every index written";
  // A parent comes before its child. The child's vertices are last, though its triangles join the
  // first sub-mesh.
  EXPECT_EQ(merge->tr, (List<Ref<SceneObject>>{FindObject("A"), FindObject("B"), FindObject("-")}));
  EXPECT_EQ(merge->meshVertices[1], cube.positions);
  EXPECT_FALSE(Find<MeshRenderer>("-")->IsEnabled());
  EXPECT_TRUE(Find<MeshRenderer>("Spared")->IsEnabled());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SceneryTest, MaterialsAreKnownByName) {
  LoadScene(
      R"(return { object "Town" { MergeMesh {}, object "A" { MeshRenderer { mesh = "quad", material = "Unlit" } } } })");
  const auto merge = Find<MergeMesh>("Town");
  merge->MergeMeshNow();
  const Ref<Material> unlit = merge->materials[0];
  // As data calls them.
  const auto call = [&merge](const char* operation, Ref<Material> material) {
    return merge->ReflectedType().FindOperation(operation)->Invoke(*merge,
                                                                   std::vector<Value>{Value(material)});
  };
  const std::unique_ptr<Material> twin = unlit->Clone();
  call("AddMaterial", *twin);
  EXPECT_EQ(merge->indexM, 1) << "a second material of the same name is not added";
  EXPECT_EQ(call("GetMaterialIndex", *twin).AsInteger(), 0);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  Material other(unlit->shader, "Other");
  // 0 is also the index of Unlit, so only the logged error tells an unknown material from a found
  // one.
  EXPECT_EQ(call("GetMaterialIndex", other).AsInteger(), 0);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Material index not found"));
  call("AddMaterial", other);
  EXPECT_EQ(call("GetMaterialIndex", other).AsInteger(), 1);
  EXPECT_EQ(merge->indexM, 2);
}

}  // namespace zelmar
