/*
 * Times ray casts against one large mesh of hills. SpawnHills builds the mesh, the first frame
 * after that is timed on its own, and then rays are dropped at random places over the whole mesh.
 * Misses are held to zero, so the benchmark also checks that the casts are right.
 */
#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "bench/Timing.h"
#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/physics/Casts.h"
#include "engine/physics/colliders/MeshCollider.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "platform/headless/HeadlessPlatform.h"

namespace zelmar {
namespace {

constexpr int kCellsAcross = 200;
constexpr float kCellSize = 100;
constexpr float kHillHeight = 1'000;
/// As many as planting a forest makes in one frame.
constexpr int kCasts = 24'000;

void SpawnHills() {
  // 200 cells need 201 points a side. They make 200 * 200 * 2 = 80,000 triangles, a number that
  // the report's label repeats.
  constexpr int kRow = kCellsAcross + 1;
  std::vector<Vec3> points;
  std::vector<int> indices;
  for (int z = 0; z < kRow; ++z) {
    for (int x = 0; x < kRow; ++x) {
      points.emplace_back(x * kCellSize, PerlinNoise(x * 0.07f, z * 0.07f) * kHillHeight, z * kCellSize);
      const int corner = z * kRow + x;
      // Points on the far edges close the cells before them and start none of their own.
      if (x == kCellsAcross || z == kCellsAcross) continue;
      // Two triangles a cell: the first cell gets 0, 201, 1 and 1, 201, 202.
      indices.insert(indices.end(),
                     {corner, corner + kRow, corner + 1, corner + 1, corner + kRow, corner + kRow + 1});
    }
  }
  const Ref<MeshCollider> hills = Spawn("Hills")->AddComponent<MeshCollider>();
  hills->SetPoints(std::move(points));
  hills->SetIndices(std::move(indices));
}

}  // namespace

void BenchCasts(Report& report) {
  HeadlessPlatform platform;
  Engine engine(platform);
  SpawnHills();
  report.Figure("indexing 80,000 triangles", ThreadMilliseconds([&] { engine.RunFrame(); }), "ms");

  RandomGenerator random;
  int misses = 0;
  const auto castDown = [&] {
    const Vec2 place = Vec2{random.Fraction(), random.Fraction()} * (kCellsAcross * kCellSize);
    if (!RayCast({{place.x, 2 * kHillHeight, place.y}, -kUp})) ++misses;
  };
  // The time is per cast, so it is multiplied up to the whole batch.
  report.Figure("24,000 rays", SteadyMilliseconds(castDown, kCasts) * kCasts, "ms");
  report.AtMost("rays that fell through the ground", misses, "", 0);
}

}  // namespace zelmar
