#include "engine/effects/Line.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Trail.h"
#include "engine/physics/ContactListener.h"
#include "engine/render/drawing/DrawList.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using testing::ElementsAre;

struct HitCounter : Component, ContactListener {
  void OnParticleHit(SceneObject& object) override { struck.push_back(object.Name()); }
  std::vector<std::string> struck;
};

class EffectsTest : public EngineTest {
 protected:
  Ref<ParticleSystem> LoadParticles(const std::string& fields, const std::string& others = {}) {
    LoadScene(
        fmt::format(R"(return {{ object "Puff" {{ ParticleSystem {{ material = "Smoke", {} }} }}, {} }})",
                    fields, others));
    return Find<ParticleSystem>("Puff");
  }

  /// The draw calls of the whole scene, for a camera that looks along +z.
  std::span<const DrawList::Entry> Draw(Vec3 camera = {0, 0, -500}) {
    m_List.Begin({.position = camera, .pixels = {1280, 720}});
    for (const Ref<Drawable>& drawable : FindComponents<Drawable>()) drawable->Draw(m_List);
    return m_List.Finish();
  }

  int DrawnQuads(Vec3 camera = {0, 0, -500}) {
    int triangles = 0;
    for (const DrawList::Entry& entry : Draw(camera)) triangles += entry.item.mesh->TriangleCount();
    return triangles / 2;
  }

  void Fly(SceneObject& object, Vec3 step, int frames) {
    for (int i = 0; i < frames; ++i) {
      object.Move(step);
      RunFrames();
    }
  }

 private:
  DrawList m_List;
};

TEST_F(EffectsTest, ASystemPlaysUntilItsLastParticleDies) {
  const struct {
    const char* fields;
    float seconds;
  } cases[] = {
      {"duration = 0, burst = 5, lifetime = 0.5", 0.5f},
      {"duration = 0, burst = 5, lifetime = 0.5, delay = 1", 1.5f},
      {"duration = 1, rate = 100, lifetime = 0.5", 1.5f},
      {"duration = 2, burst = 5, lifetime = 0.5", 2},
  };
  for (const auto& [fields, seconds] : cases) {
    SCOPED_TRACE(fields);
    const Ref<ParticleSystem> system = LoadParticles(fields);
    RunSeconds(seconds - 0.05f);
    EXPECT_TRUE(system->IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(system->WorldBounds().IsEmpty());
  }
}

TEST_F(EffectsTest, PlayStopPauseAndPoolingReachTheChildren) {
  LoadScene(R"(return object "Fire" { ParticleSystem { playOnEnable = false, duration = 0 },
    object "Smoke" { ParticleSystem { playOnEnable = false, loop = true, rate = 20, burst = 5, lifetime = 1.49 } } })");
  const Ref<ParticleSystem> fire = Find<ParticleSystem>("Fire"), smoke = Find<ParticleSystem>("Smoke");
  EXPECT_FALSE(fire->IsPlaying());

  fire->Play();
  RunSeconds(1.22f);
  EXPECT_EQ(smoke->ParticleCount(), 24 + 2 * 5);

  fire->Stop();
  Time::SetScale(0);
  RunSeconds(5);
  EXPECT_TRUE(fire->IsPlaying());
  Time::SetScale(1);
  RunSeconds(1.5f);
  EXPECT_FALSE(fire->IsPlaying());

  fire->Play();
  RunFrames();
  fire->Owner().SetActive(false);
  fire->Owner().SetActive(true);
  EXPECT_FALSE(fire->IsPlaying());
  EXPECT_EQ(smoke->ParticleCount(), 0);
}

TEST_F(EffectsTest, ParticlesFlyWhereTheirForcesTakeThemWithoutBeingDrawnOnTheWay) {
  const struct {
    const char* fields;
    Vec3 place;
  } cases[] = {
      {"gravity = { 0, -10, 0 }", {0, -5, 10}},
      {"drag = 1", {0, 0, 6.321f}},
      {"drag = 1, gravity = { 0, -10, 0 }", {0, -3.679f, 6.321f}},
      {"space = 'Local'", {60, 0, 10}},
  };
  for (const auto& [fields, place] : cases) {
    SCOPED_TRACE(fields);
    const Ref<ParticleSystem> system =
        LoadParticles(fmt::format("burst = 1, lifetime = 2, speed = 10, {}", fields));
    Fly(system->Owner(), kRight, 60);
    EXPECT_THAT(Draw()[0].item.mesh->LocalBounds().Center(), IsNear(place, 0.01f));
    EXPECT_THAT(system->WorldBounds().Center(), IsNear(place, 0.01f));
  }
}

TEST_F(EffectsTest, AFastEmitterSpacesItsParticlesEvenlyUpToItsLimit) {
  const Ref<ParticleSystem> system = LoadParticles("loop = true, rateOverDistance = 0.25, maxParticles = 20");
  Fly(system->Owner(), kRight * 30.0f, 4);
  const std::vector<Vec3>& corners = Draw()[0].item.mesh->positions;
  ASSERT_EQ(corners.size(), 20u * 4);
  for (int i = 0; i < 20; ++i) EXPECT_NEAR(corners[i * 4].x + 0.5f, 4.0f * (i + 1), 0.01f);
}

TEST_F(EffectsTest, ANewSizeShowsOnNewParticlesOnlyAndANewTintOnAll) {
  const Ref<ParticleSystem> system = LoadParticles("loop = true, rate = 10, lifetime = 5, size = 10");
  RunSeconds(1.05f);
  system->size = 0;
  RunSeconds(1);
  EXPECT_EQ(DrawnQuads(), 10);
  EXPECT_EQ(DrawnQuads({0, 0, -3}), 0) << "particles that would fill the picture are left out";
  system->tint.a = 0;
  EXPECT_EQ(DrawnQuads(), 0);
}

TEST_F(EffectsTest, ParticlesThatHitAreReportedOnceAndDie) {
  const Ref<ParticleSystem> system = LoadParticles("burst = 2, speed = 600, hits = 'Enemy'", R"(
    object "Friend" { position = { 0, 0, 50 }, BoxCollider {} },
    object "Foe" { position = { 0, 0, 105 }, layer = "Enemy", BoxCollider {} })");
  const Ref<HitCounter> counter = system->Owner().AddComponent<HitCounter>();
  RunSeconds(0.5f);
  EXPECT_THAT(counter->struck, ElementsAre("Foe", "Foe"));
  EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(EffectsTest, ATrailCoversItsLastMomentsBreaksAndIsClearedForReuse) {
  LoadScene(
      R"(return object "Tip" { Trail { material = "Vapour", time = 1, minDistance = 10, width = 4 } })");
  const Ref<Trail> trail = Find<Trail>("Tip");
  Fly(trail->Owner(), kRight, 125);
  const Bounds drawn = Draw()[0].item.mesh->LocalBounds();
  EXPECT_THAT(drawn.min, IsNear({65, -2, 0}, 0.05f));
  EXPECT_THAT(drawn.max, IsNear({125, 2, 0}, 0.05f));

  trail->emitting = false;
  Fly(trail->Owner(), kRight, 20);
  trail->emitting = true;
  Fly(trail->Owner(), kRight, 15);
  const Mesh& broken = *Draw()[0].item.mesh;
  EXPECT_EQ(broken.VertexCount() - broken.TriangleCount(), 4) << "two strips";

  trail->emitting = false;
  RunSeconds(1.1f);
  EXPECT_TRUE(trail->WorldBounds().IsEmpty());

  trail->emitting = true;
  Fly(trail->Owner(), kRight, 30);
  trail->Owner().SetActive(false);
  trail->Owner().SetActive(true);
  Fly(trail->Owner(), kUp * 900.0f, 1);
  EXPECT_EQ(DrawnQuads(), 0);
}

TEST_F(EffectsTest, ParticlesTrailsAndLinesOfOneMaterialAreOneDrawCall) {
  LoadParticles("burst = 3", R"(object "Other" { ParticleSystem { material = "Smoke", burst = 2 },
    Trail { material = "Smoke" }, Line { material = "Smoke", points = { { 0, 0, 0 }, { 9, 0, 0 }, { 9, 9, 0 } } } })");
  Fly(*FindObject("Other"), kRight * 5.0f, 1);
  EXPECT_EQ(Draw().size(), 1u);
  EXPECT_EQ(DrawnQuads(), 3 + 2 + 1 + 2);
}

TEST_F(EffectsTest, EveryBlockOfTheKitShowsSomethingAndLeavesTheGamesGeneratorAlone) {
  RandomGenerator untouched = Random();
  LoadScene(R"(
    local blocks = {}
    for name, block in pairs(require "kit/effects") do blocks[#blocks + 1] = object(name) { block(5) } end
    return object "Kit" { blocks })");
  const Ref<SceneObject> kit = FindObject("Kit");
  const auto shows = [](const Ref<Drawable>& drawable) { return !drawable->WorldBounds().IsEmpty(); };
  for (const Ref<SceneObject>& block : kit->Children()) {
    block->SetActive(false);
    block->SetActive(true);
    bool shown = false;
    for (int frame = 0; frame < 30; ++frame) {
      Fly(*block, kForward, 1);
      shown = shown || std::ranges::any_of(block->GetComponentsInChildren<Drawable>(), shows);
    }
    EXPECT_TRUE(shown) << block->Name();
  }
  EXPECT_EQ(Random().Fraction(), untouched.Fraction());
}

}  // namespace
}  // namespace zelmar
