#include "engine/math/Random.h"
#include "engine/physics/Casts.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Trigger2D.h"
#include "engine/physics/colliders/MeshCollider.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/render/resources/Mesh.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Flies by writing its transform, and notes what it meets.
struct Flyer : Component, ContactListener {
  static void Describe(TypeInfo<Flyer>& type) {
    type.Field("velocity", &Flyer::velocity).Field("takesRings", &Flyer::takesRings);
  }

  void OnFrame() override { Owner().Move(velocity * Time::Delta()); }
  void OnContactEnter(const Contact& contact) override {
    heard.push_back("hit " + contact.otherObject.Name());
    point = contact.points.front();
  }
  void OnContactExit(const Contact& contact) override {
    heard.push_back("left " + contact.otherObject.Name());
  }
  void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.Name()); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override {
    heard.push_back("exit " + other.Name());
    if (takesRings) other.Owner().SetActive(false);
  }
  void OnTrigger2DEnter(Trigger2D& other) override { heard.push_back("flat " + other.Name()); }

  Vec3 velocity;
  bool takesRings = false;
  std::vector<std::string> heard;
  ContactPoint point;
  int stays = 0;
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() { RegisterType<Flyer>(); }

  void Load(const std::string& objects) {
    LoadScene(R"(
      local sea = object "Sea" { layer = "Terrain", scale = 20000, MeshCollider {
        points = { { -1, 0, -1 }, { -1, 0, 1 }, { 1, 0, 1 }, { 1, 0, -1 } }, indices = { 0, 1, 2, 0, 2, 3 } } }
      return { )" +
              objects + "}");
  }
};

TEST_F(PhysicsTest, AJetFlownByItsTransformPassesARingAndMeetsTheSeaFarFromTheOrigin) {
  for (const char* shape : {"BoxCollider { size = { 8, 2, 12 } }", "SphereCollider { radius = 1 }",
                            "CapsuleCollider { radius = 1, length = 12 }"}) {
    SCOPED_TRACE(shape);
    Load(fmt::format(R"(sea,
      object "Ring" {{ position = {{ 17000, 51, 16750 }}, SphereCollider {{ radius = 10, trigger = true }} }},
      object "Jet" {{ position = {{ 17000, 101, 16500 }}, RigidBody {{}}, Flyer {{ velocity = {{ 0, -10, 50 }} }},
                     object "Hull" {{ {} }} }})",
                     shape));
    const Ref<Flyer> jet = Find<Flyer>("Jet");

    RunSeconds(9.9f);
    EXPECT_THAT(jet->heard, ElementsAre("enter Ring", "exit Ring"));
    EXPECT_GT(jet->stays, 15);
    RunSeconds(2);
    EXPECT_THAT(jet->heard, ElementsAre("enter Ring", "exit Ring", "hit Sea"));
    EXPECT_THAT(jet->point.position, IsNear({17000, 0, 17000}, 10));
    EXPECT_THAT(jet->point.normal, IsNear(kUp, 0.01f));
    EXPECT_NEAR(jet->Owner().Position().y, 1, 0.25f) << "the sea holds the jet up";

    jet->velocity = {0, 10, 0};
    RunSeconds(0.2f);
    EXPECT_EQ(jet->heard.back(), "left Sea");
  }
}

TEST_F(PhysicsTest, ARingSwitchedOffOnExitIsLeftOnceHoweverManyCollidersPassIt) {
  Load(R"(
    object "Ring" { position = { 0, 0, 20 }, BoxCollider { size = { 30, 30, 2 }, trigger = true }, Flyer {} },
    object "Jet" { RigidBody { kinematic = true }, Flyer { velocity = { 0, 0, 50 }, takesRings = true },
      object "Left" { position = { -2, 0, 0 }, BoxCollider {} }, object "Right" { position = { 2, 0, 0 }, BoxCollider {} } })");
  const Ref<Flyer> ring = Find<Flyer>("Ring");
  RunSeconds(1);
  EXPECT_THAT(Find<Flyer>("Jet")->heard, ElementsAre("enter Ring", "enter Ring", "exit Ring"));
  EXPECT_THAT(ring->heard, ElementsAre("enter Left", "enter Right", "exit Left"));
}

TEST_F(PhysicsTest, TouchesFollowLayersSwitchesAndParents) {
  Load(R"(
    object "Zone" { layer = "RangeCollider", SphereCollider { radius = 50, trigger = true }, Flyer {} },
    object "Carrier" { RigidBody {} }, object "Crate" { BoxCollider {} })");
  std::vector<std::string>& heard = Find<Flyer>("Zone")->heard;
  const Ref<SceneObject> crate = FindObject("Crate");
  const auto after = [&](auto change) {
    change();
    RunFrames(2);
    return std::exchange(heard, {});
  };

  EXPECT_THAT(after([] {}), IsEmpty()) << "scenery does not touch scenery";
  EXPECT_THAT(after([&] { crate->SetParent(FindObject("Carrier")); }), ElementsAre("enter Crate"));
  EXPECT_THAT(after([&] { crate->SetLayer(LayerNumber("Enemy")); }), IsEmpty());
  EXPECT_THAT(after([&] { crate->SetActive(false), crate->SetActive(true); }), ElementsAre("enter Crate"));
  EXPECT_THAT(after([&] { Find<RigidBody>("Carrier")->SetDetectsCollisions(false); }), IsEmpty());
  EXPECT_THAT(after([&] { Find<RigidBody>("Carrier")->SetDetectsCollisions(true); }),
              ElementsAre("enter Crate"));
  EXPECT_THAT(after([&] { crate->SetPosition({5000, 0, 0}); }), ElementsAre("exit Crate"));
  EXPECT_THAT(after([&] { Find<SphereCollider>("Zone")->SetRadius(6000); }), ElementsAre("enter Crate"));
  EXPECT_THAT(after([&] { crate->SetLayer(LayerNumber("Terrain")); }), IsEmpty());
  EXPECT_THAT(after([&] { crate->SetLayer(0); }), ElementsAre("enter Crate"));
  EXPECT_THAT(after([&] { DestroyNow(crate); }), IsEmpty());
}

TEST_F(PhysicsTest, BodiesFallDriftAndComeToRest) {
  Load(R"(sea,
    object "Wreck" { position = { 0, 20, 0 }, BoxCollider { size = 2 }, Flyer {},
                     RigidBody { usesGravity = true, velocity = { 10, 0, 0 } } },
    object "Flare" { position = { 50, 1, 0 }, BoxCollider {}, RigidBody { usesGravity = true, detectsCollisions = false } },
    object "Held" { position = { 0, 90, 0 }, RigidBody { usesGravity = true, kinematic = true, velocity = 5 } },
    object "Chute" { RigidBody { linearDamping = 1, velocity = { 0, 0, 30 } } },
    object "Top" { RigidBody { angularDamping = 0, angularVelocity = { 0, 9, 0 }, maxAngularVelocity = 1 } })");
  RunFrames(59);
  EXPECT_NEAR(FindObject("Flare")->Position().y, 1 - 9.81f / 2, 0.2f);
  EXPECT_NEAR(Find<RigidBody>("Chute")->Velocity().z, 30 / std::numbers::e, 0.3f);
  EXPECT_NEAR(FindObject("Top")->EulerAngles().y, kRadiansToDegrees, 1.5f);

  RunSeconds(4);
  EXPECT_EQ(FindObject("Held")->Position(), Vec3(0, 90, 0));
  EXPECT_NEAR(FindObject("Wreck")->Position().y, 1, 0.05f);
  EXPECT_THAT(Find<RigidBody>("Wreck")->Velocity(), IsNear(Vec3(0), 0.01f));
  EXPECT_THAT(Find<Flyer>("Wreck")->heard, ElementsAre("hit Sea"));
}

TEST_F(PhysicsTest, CastsFindTheNearestColliderWhereItIsNow) {
  Load(R"(sea,
    object "Cloud" { position = { 0, 80, 0 }, SphereCollider { radius = 5, trigger = true } },
    object "Ghost" { position = { 0, 60, 0 }, BoxCollider {}, RigidBody { detectsCollisions = false } },
    object "Jet" { position = { 0, 40, 0 }, scale = 2, RigidBody {},
                   object "Wing" { layer = "Enemy", BoxCollider { size = { 10, 1, 2 }, center = { 0, 1, 0 } } } })");
  const Ray down{{0, 100, 0}, {0, -3, 0}};
  const Ray beside{{0, 100, 3}, -kUp};
  const struct {
    const char* what;
    std::optional<CastHit> hit;
    const char* object;
    float distance;
  } cases[] = {
      {"plain", RayCast(down), "Jet", 57},
      {"with triggers", RayCast(down, 100, LayerMask::Everything(), Triggers::Include), "Cloud", 15},
      {"masked", RayCast(down, 200, LayerMask::Named({"Terrain"})), "Sea", 100},
      {"from inside", RayCast({{0, 42, 0}, -kUp}), "Sea", 42},
      {"past the wing", RayCast(beside), "Sea", 100},
      {"sphere", SphereCast(down, 2), "Jet", 55},
      {"sphere on triangles", SphereCast({{17000, 100, 16000}, -kUp}, 2), "Sea", 98},
      {"too short", RayCast(down, 56), nullptr},
      {"no length", RayCast(down, 0), nullptr},
      {"no direction", RayCast({{0, 100, 0}, Vec3(0)}), nullptr},
  };
  for (const auto& [what, hit, object, distance] : cases) {
    SCOPED_TRACE(what);
    ASSERT_EQ(hit.has_value(), object != nullptr);
    if (!hit) continue;
    EXPECT_EQ(hit->object->Name(), object);
    EXPECT_NEAR(hit->distance, distance, 0.05f);
    EXPECT_THAT(hit->normal, IsNear(kUp, 0.02f));
  }
  EXPECT_EQ(SphereCast(beside, 2)->collider->Name(), "Wing");

  FindObject("Jet")->SetEulerAngles({0, 90, 0});
  EXPECT_THAT(RayCast(beside)->point, IsNear({0, 43, 3}, 0.05f));
}

TEST_F(PhysicsTest, ANewMeshAnswersCastsAtOnceAndABadOneIsReported) {
  const Ref<MeshCollider> slope = Spawn("Slope")->AddComponent<MeshCollider>();
  Mesh mesh;
  mesh.positions = {{0, 0, 0}, {0, 10, 10}, {10, 0, 0}};
  mesh.AddTriangle(0, 1, 2);
  slope->SetMesh(mesh);
  EXPECT_THAT(RayCast({{1, 50, 4}, -kUp}).value().normal, IsNear(Normalized(Vec3(0, 1, -1))));

  for (const std::vector<int>& indices : {std::vector{0, 1, 3}, std::vector{0, 1, 2, 0}}) {
    slope->SetIndices(indices);
    EXPECT_FALSE(RayCast({{1, 50, 4}, -kUp}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Slope")));
  }
}

TEST_F(PhysicsTest, FlatTriggersIgnoreDepth) {
  Load(R"(object "Peg" { position = { 10, 0, 500 }, Trigger2D { radius = 2 } },
          object "Needle" { Trigger2D {}, Flyer { velocity = { 20, 0, 0 } } })");
  RunSeconds(1);
  EXPECT_THAT(Find<Flyer>("Needle")->heard, ElementsAre("flat Peg"));
}

TEST_F(PhysicsTest, OneSeedGivesOnePileUp) {
  const auto run = [this] {
    Restart();
    Load("sea");
    List<Ref<SceneObject>> balls;
    for (int i = 0; i < 100; ++i) {
      balls.push_back(Spawn("Ball"));
      balls.back()->SetPosition(Random().InsideUnitSphere() * 4.0f + kUp * 6.0f);
      balls.back()->AddComponent<SphereCollider>();
      balls.back()->AddComponent<RigidBody>()->SetUsesGravity(true);
    }
    RunSeconds(2);
    std::vector<Vec3> positions;
    for (const Ref<SceneObject>& ball : balls) positions.push_back(ball->Position());
    return positions;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace zelmar
