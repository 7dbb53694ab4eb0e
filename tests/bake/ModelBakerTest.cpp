/*
 * Bakes small Lua model descriptions and checks the outcome in two forms: in memory, as the meshes
 * and named parts that PaintedModel::Load returns, and on disk, as the binary glTF and PNG that
 * BakeModel writes and the tests read back. The descriptions share one outer table with two
 * materials, and many share one wing, so the expected numbers can be worked out from a few lines
 * of Lua. Two further tests read finished models from the assets folder beside the test program
 * and check their node names, and for the jets their triangle counts too.
 */
#include <numbers>

#include <tiny_gltf.h>

#include "bake/ArtFolder.h"
#include "bake/models/ModelBaker.h"
#include "bake/models/PaintedModel.h"

namespace zelmar {
namespace {

using testing::HasSubstr;

constexpr float kPi = std::numbers::pi_v<float>;
// The span runs from x = 1 to 5 and the chord from z = 2 back to -2. The flap takes the span from
// 0.25 to 0.75, so x = 2 to 4, and the rear quarter of the chord, so its hinge is centred on (3,
// 0, -1).
constexpr const char* kWing =
    R"(shape = { kind = "wing", rows = { { 1, 0, 2, -2, 0.2 }, { 5, 0, 2, -2, 0.2 } },
                 surfaces = { { "Flap", 0.25, 0.75, 0.25 } } })";

// The items land in the outer table itself, so they may be nodes as well as settings such as
// origin, occlusion or paint. Trim applies where a node names no material. Skin is painted, and is
// refused unless the items also bring a livery.
std::string Description(const std::string& items) {
  return R"(return { materials = { Trim = {}, Skin = { painted = true } }, material = "Trim", )" + items +
         "}";
}

// A failed load marks the test as failed but does not end it, so the caller goes on with whatever
// was read.
tinygltf::Model ReadGlb(const std::filesystem::path& file) {
  tinygltf::Model gltf;
  std::string error, warning;
  EXPECT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&gltf, &error, &warning, file)) << error;
  return gltf;
}

class ModelBaker : public ArtFolder {
 protected:
  // Stops before anything is exported, which leaves the pieces, levels and parts open to
  // inspection in the description's own coordinates.
  PaintedModel Build(const std::string& items) const {
    Job job = Source("model.lua", Description(items));
    return PaintedModel::Load(job);
  }

  // The output lies in an assets tree because the exported model refers to its skin by a path
  // relative to its own folder.
  tinygltf::Model Bake(const std::string& items) const {
    Job job = Source("models/air/Kite.lua", Description(items));
    job.output = folder / "assets/models/air/Kite";
    BakeModel(job);
    return ReadGlb(job.OutputPath(".glb"));
  }
};

// Adds only the view's offset, so the accessor must start where its view starts, be tightly packed
// and lie in the first buffer. The pointer borrows from the model and is valid only while that
// lives. Element must match the stored component type, as nothing converts it.
template <typename Element>
const Element* Elements(const tinygltf::Model& gltf, int accessor) {
  return reinterpret_cast<const Element*>(gltf.buffers[0].data.data() +
                                          gltf.bufferViews[gltf.accessors[accessor].bufferView].byteOffset);
}

TEST_F(ModelBaker, ShapesEncloseTheirVolumeAndFaceOutwardOnBothSidesOfAMirror) {
  // The volumes are worked out by hand. The loft is a unit circle carried over a length of 4, and
  // the cone is pi * 1 * 1 * 3 / 3 whichever end its rows start from. The bevel removes 12 prisms
  // of 0.1 * 0.1 / 2 each, 0.06 in all, less a little for the overlaps.
  const std::pair<const char*, float> cases[] = {
      {R"(kind = "loft", segments = 8, rows = { { 2, 1, -1, 0, 1 }, { -2, 1, -1, 0, 1 } })", 4 * kPi},
      {R"(kind = "lathe", sides = 48, rows = { { 3, 0 }, { 0, 1 } })", kPi},
      {R"(kind = "lathe", sides = 48, rows = { { 0, 1 }, { 3, 0 } })", kPi},
      // An L of three unit squares, whose ends cannot be closed with a fan from its first corner.
      {R"(kind = "extrusion", from = 0, to = 2, rows = { {2,1}, {1,1}, {1,2}, {0,2}, {0,0}, {2,0} })", 6},
      // A unit cube less twelve edge prisms, which overlap at its corners.
      {R"(kind = "extrusion", from = 0, to = 1, bevel = 0.1, rows = { {0,0}, {0,1}, {1,1}, {1,0} })", 0.945f},
      // The airfoil fills 0.68 of its chord times its thickness.
      {R"(kind = "wing", rows = { { 0, 0, 1, -1, 0.2 }, { 5, 0, 1, -1, 0.2 } })", 0.68f * 2 * 0.2f * 5},
  };
  for (const auto& [shape, volume] : cases) {
    // Mirroring reverses the winding of a triangle, so the copy must have its corners reordered.
    // If it did not, its signed volume would come out negative and miss the expected value.
    const Model model =
        Build("{ mirror = true, at = { 3, 0, 0 }, shape = { " + std::string(shape) + " } }").model;
    ASSERT_EQ(model.levels[0].size(), 2u);
    // The 4% leaves room for flat facets: a circle of 48 sides has 0.3% less area than a true one.
    for (const Piece& piece : model.levels[0])
      EXPECT_NEAR(SignedVolume(piece.mesh), volume, volume * 0.04f) << shape;
    EXPECT_NEAR(model.bounds.Centre().x, 0, 1e-4f) << shape;
  }
}

// A block has 12 triangles, two on each of its six faces. The peg is a half-size block from z =
// 1.5 to 2.5, so its near end lies within the big block, which ends at z = 2, and loses 2
// triangles. Its sides are only partly buried and stay whole. Once the peg has a name it is a node
// that can move away, so the hidden end must be kept.
TEST_F(ModelBaker, DropsFacesInsideAnotherShapeUnlessTheyCanMoveOut) {
  const std::string block =
      R"(shape = { kind = "extrusion", from = 0, to = 2, rows = { {-1,-1}, {1,-1}, {1,1}, {-1,1} } })";
  const std::string peg = "at = { 0, 0, 1.5 }, scale = 0.5, " + block;
  EXPECT_EQ(Build("{ " + block + " }, { " + peg + " }").model.TriangleCount(0), 12 + 10);
  EXPECT_EQ(Build("{ " + block + " }, { name = 'Peg', " + peg + " }").model.TriangleCount(0), 12 + 12);
}

TEST_F(ModelBaker, ControlSurfacesSwingTheSameWayOnBothWingsAboutTheirHinge) {
  const Model model = Build("{ mirror = true, " + std::string(kWing) + " }").model;
  for (const auto& [name, x] : {std::pair{"FlapR", 3.0f}, {"FlapL", -3.0f}}) {
    const auto part = std::ranges::find(model.blueprint.parts, name, &ModelPart::name);
    ASSERT_NE(part, model.blueprint.parts.end()) << name;
    EXPECT_EQ(glm::vec3(part->frame[3]), glm::vec3(x, 0, -1));
    // With no rotation in either frame, one and the same angle turns both flaps the same way. A
    // mirrored frame would send the left one in the opposite direction.
    EXPECT_EQ(glm::mat3(part->frame), glm::mat3(1));
    EXPECT_EQ(model.blueprint.parts[part->parent].frame, part->frame);
  }
}

TEST_F(ModelBaker, ExportsRightHandedWithFrontFacesCounterClockwise) {
  // The origin is subtracted first, giving (5, 1, 2), and then x is negated to change handedness,
  // giving (-5, 1, 2).
  const tinygltf::Model gltf =
      Bake(R"(origin = { 0, 0, 1 }, { name = "Tip", at = { 5, 1, 3 } }, { )" + std::string(kWing) + " }");
  std::map<std::string, tinygltf::Node> nodes;
  for (const tinygltf::Node& node : gltf.nodes) nodes[node.name] = node;
  // Indexing the map with an absent name yields an empty node, whose lack of a translation fails
  // this check.
  EXPECT_THAT(nodes["Tip"].translation, testing::ElementsAre(-5, 1, 2));
  EXPECT_EQ(nodes["Tip"].mesh, -1);
  ASSERT_TRUE(nodes.contains("LOD1"));

  const tinygltf::Primitive& body = gltf.meshes[nodes["Body"].mesh].primitives[0];
  const auto* positions = Elements<glm::vec3>(gltf, body.attributes.at("POSITION"));
  const auto* normals = Elements<glm::vec3>(gltf, body.attributes.at("NORMAL"));
  const auto* indices = Elements<uint32_t>(gltf, body.indices);
  for (size_t i = 0; i < gltf.accessors[body.indices].count; i += 3) {
    const glm::vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
    EXPECT_LT(a.x, 0);
    // Negating one axis also turns the triangles over, so the exporter must swap their corners.
    // The cross product points towards the side from which they run counter-clockwise, and that
    // has to be the side of the normal.
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), normals[indices[i]]), 0);
  }
}

TEST_F(ModelBaker, EveryLevelOfDetailFindsItsPaintOnTheSkinThatTheFileNames) {
  // Occlusion, seams and wear are zero so that the skin holds pure red and pure blue, which the
  // loop below compares exactly.
  const std::string items = R"(occlusion = 0, { material = "Skin", )" + std::string(kWing) + R"( },
    paint = { size = 128, seams = 0, liveries = { { name = "Flag", base = "#FF0000", underside = "#0000FF", wear = 0 } } })";
  const tinygltf::Model gltf = Bake(items);
  ASSERT_EQ(gltf.images.size(), 1u);
  ASSERT_EQ(gltf.images[0].uri, "../../pictures/skins/Kite_Flag.png");
  const Image skin = Image::ReadPng(folder / "assets/pictures/skins/Kite_Flag.png");

  // The texture coordinates come from a second build of the same items, so the layout of the skin
  // must come out alike each time.
  const Model model = Build(items).model;
  ASSERT_EQ(model.levels.size(), 3u);
  for (const std::vector<Piece>& level : model.levels) {
    for (const Triangle& triangle : level[0].mesh) {
      const float up = FaceNormal(triangle).y;
      // Steep faces lie near the border between base and underside, where either colour could be
      // right.
      if (std::abs(up) < 0.9f) continue;
      // Weights of a third give the centre of the triangle, well away from the edges of its patch.
      // The skin is 128 pixels wide, so a coordinate of 0.5 falls on pixel 64.
      const glm::ivec2 pixel = Interpolate(triangle, glm::vec3(1 / 3.0f)).uv * 128.0f;
      EXPECT_EQ(skin.At(pixel.x, pixel.y), up > 0 ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 0, 1, 1));
    }
  }
}

TEST(ShippedJets, HaveTheNodesThatTheGameAttachesToAndKeepTheirBudget) {
  // Found from the running program, so the test does not depend on the working directory.
  const auto jets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/models/jets";
  for (const std::string jet :
       {"Mirage2000", "F5", "F4", "F16", "J20", "Rafale", "F18", "Mig29", "F22", "F35"}) {
    SCOPED_TRACE(jet);
    const tinygltf::Model gltf = ReadGlb(jets / (jet + ".glb"));
    std::vector<std::string> names;
    size_t near = 0, far = 0;
    for (const tinygltf::Node& node : gltf.nodes) {
      names.push_back(node.name);
      // The near budget covers what has a mesh of its own, apart from the gear and the two coarser
      // levels. LOD1 is counted separately below.
      if (node.mesh < 0 || node.name == "LOD2" || node.name == "Gear") continue;
      for (const tinygltf::Primitive& primitive : gltf.meshes[node.mesh].primitives) {
        (node.name == "LOD1" ? far : near) += gltf.accessors[primitive.indices].count / 3;
      }
    }
    EXPECT_THAT(names,
                testing::IsSupersetOf({"Body", "Canopy", "Gear", "Ground", "Cockpit", "Muzzle", "Nozzle1",
                                       "WingTipL", "WingTipR", "General1", "General2", "Super1", "Super2",
                                       "Multi1", "Multi2", "Multi3", "Multi4", "LOD1", "LOD2"}));
    EXPECT_GE(near, 3000u);
    EXPECT_LE(near, 6000u);
    EXPECT_LE(far, 700u);
  }
}

TEST_F(ModelBaker, ABandedLatheKeepsItsColoursFromAfar) {
  const Model model = Build(R"(occlusion = 0, { shape = { kind = "lathe", banded = true,
      rows = { { 0, 1 }, { 4, 1, "#FF0000" }, { 6, 1, "#FFFFFF" }, { 10, 1 } } } })")
                          .model;
  // One red triangle is enough: it shows that the coarser level did not blend the band into its
  // white neighbour.
  EXPECT_TRUE(std::ranges::any_of(model.levels[1][0].mesh, [](const Triangle& triangle) {
    return triangle[0].color == glm::vec3(1, 0, 0);
  }));
}

TEST(ShippedUnits, HaveTheNodesThatTheGameMovesAndAttachesTo) {
  const std::vector<std::string> turret{"Base", "Pivot", "Head", "Muzzle1", "Muzzle4", "LOD1"};
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"aircraft/Helicopter", {"MainRotor", "TailRotor", "LOD1"}},
      {"ground/GunTurret", turret},
      {"ground/MissileTurret", turret},
      {"ground/RadarTower", {"Dish", "LOD1"}},
      {"ships/Carrier", {"TakeOff", "Mount1", "Mount4", "LOD1"}},
      {"props/Chest", {"Lid"}},
      {"hangar/CarrierDeck", {"JetSpot"}},
  };
  const auto models = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/models";
  for (const auto& [model, wanted] : cases) {
    const tinygltf::Model gltf = ReadGlb(models / (model + ".glb"));
    std::vector<std::string> names;
    for (const tinygltf::Node& node : gltf.nodes) names.push_back(node.name);
    EXPECT_THAT(names, testing::IsSupersetOf(wanted)) << model;
  }
}

TEST_F(ModelBaker, NamesTheFileAndTheMistake) {
  const std::string wing = kWing;
  // The fourth case clashes because the unmirrored wing names its own surface 'Flap'. In the fifth
  // the rows run from z = 0 up to 2, while a loft wants them from the front backwards.
  const std::pair<std::string, const char*> cases[] = {
      {"{ colour = 1, " + wing + " }", "colour: unknown field"},
      {"{ material = 'Wood', " + wing + " }", "no such material"},
      {"{ material = 'Skin', " + wing + " }", "needs a livery"},
      {"{ name = 'Flap' }, { " + wing + " }", "two nodes are named 'Flap'"},
      {"{ shape = { kind = 'loft', rows = { { 0, 1, -1, 0, 1 }, { 2, 1, -1, 0, 1 } } } }", "front to back"},
      {"{ name = 'Alone' }", "no shapes"},
  };
  for (const auto& [items, complaint] : cases) {
    EXPECT_THAT(Complaint(BakeModel, Description(items)),
                testing::AllOf(HasSubstr("bad.lua"), HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace zelmar
