/*
 * Turns offered planting places into a forest of sixteen chunks, four by four, centred on the
 * world's origin. The static calls go through the newest generator and do nothing while there is
 * none; groves and rows must also pass `Accepts`, which single and town trees skip. A place goes
 * to the chunk that `FindChunk` names, and nothing is built until `Generate` asks each chunk in
 * turn. Creation must therefore fill the grid before places arrive, and a routine builds it some
 * frames after the start.
 */
#include "world/forest/VerdexForestGenerator.h"

#include "engine/math/Random.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/routines/Frames.h"
#include "engine/scene/World.h"
#include "framework/run/Is.h"
#include "platform/Log.h"
#include "world/forest/VerdexForestChunk.h"
#include "world/forest/VerdexLightmap.h"
#include "world/forest/VerdexTreeCollision.h"

namespace zelmar {
namespace {

constexpr int kChunksAcross = 4;
constexpr float kChunkSize = 2000;
constexpr float kReach = kChunksAcross * kChunkSize / 2;
constexpr int kForestTrees = 16000;
/// Room that groves and rows leave for the last trees.
constexpr int kKeptForLast = 1000;
constexpr int kWaitFrames = 9;
constexpr float kGroveJitter = 0.6f;
constexpr float kRowSpacing = 30;
constexpr int kRowJitter = 20;

// The inverse of `FindChunk`, row by row along x: index 0 lies at (-3000, -3000) and index 5, cell
// 1 both ways, at (-1000, -1000).
Vec3 ChunkCenter(int index) {
  const auto along = [](int cell) { return (cell + 0.5f) * kChunkSize - kReach; };
  return {along(index % kChunksAcross), 0, along(index / kChunksAcross)};
}

}  // namespace

void VerdexForestGenerator::Describe(TypeInfo<VerdexForestGenerator>& type) {
  type.Field("denseForest", &VerdexForestGenerator::denseForest)
      .Field("spriteNum", &VerdexForestGenerator::spriteNum)
      .Field("posNum", &VerdexForestGenerator::posNum)
      .Field("chunk", &VerdexForestGenerator::chunk)
      .Field("generateOnStart", &VerdexForestGenerator::generateOnStart)
      .Field("maxTrees", &VerdexForestGenerator::maxTrees)
      .Field("lastCamPos", &VerdexForestGenerator::lastCamPos)
      .Field("chunkSortedIdx", &VerdexForestGenerator::chunkSortedIdx)
      .Field("lastSortPos", &VerdexForestGenerator::lastSortPos)
      .Field("_groundLayer", &VerdexForestGenerator::_groundLayer)
      .ReadOnly("GroundLayer", &VerdexForestGenerator::GroundLayer)
      .ReadOnly("treesCount", &VerdexForestGenerator::TreesCount)
      .Operation("Generate", &VerdexForestGenerator::Generate)
      .Operation("AddTreePos", &VerdexForestGenerator::AddTreePos)
      .Operation("AddTreesAroundPos", &VerdexForestGenerator::AddTreesAroundPos)
      .Operation("AddTreesOnLine", &VerdexForestGenerator::AddTreesOnLine)
      .Operation("AddTree", &VerdexForestGenerator::AddTree)
      .Operation("AddTreeTown", &VerdexForestGenerator::AddTreeTown)
      .Operation("FindChunk", &VerdexForestGenerator::FindChunk);
}

void VerdexForestGenerator::AddTreesAroundPos(Vec3 pos, bool dense) {
  // Comes first because it also tests `instance`, which the next line reads.
  if (!Accepts(pos)) return;
  const bool thick = dense && instance->denseForest;
  // A thick grove offers 5 by 5 places 22 units apart, a thin one 3 by 3 places 33 apart.
  const int radius = thick ? 2 : 1;
  const float step = thick ? 22 : 33;
  const auto jittered = [step](int cell) {
    // Up to 0.6 of a step either way, 13.2 units in a thick grove, so neighbours can land close
    // together; the chunk then refuses the later one.
    return step * (cell + Random().Range(-kGroveJitter, kGroveJitter));
  };
  for (int i = -radius; i <= radius; ++i) {
    for (int j = -radius; j <= radius; ++j) instance->AddTreePos(pos + Vec3{jittered(i), 0, jittered(j)});
  }
}

void VerdexForestGenerator::AddTreesOnLine(Vec3 pos1, Vec3 pos2) {
  const float length = Distance(pos1, pos2);
  // Only the first end is tested: places beyond the grid fall to its border chunks. The shortest
  // length allowed also keeps the division below from meeting zero.
  if (!Accepts(pos1) || length < kRowSpacing) return;
  const Vec3 step = (pos2 - pos1) / length * kRowSpacing;
  const auto jitter = [] { return static_cast<float>(Random().Range(-kRowJitter, kRowJitter)); };
  // A row of 100 units gets four places, at 0, 30, 60 and 90 before the jitter.
  for (float i = 0; i < length / kRowSpacing; ++i)
    instance->AddTreePos(pos1 + step * i + Vec3{jitter(), 0, jitter()});
}

void VerdexForestGenerator::AddTree(Vec3 pos) {
  if (instance) instance->AddTreePos(pos);
}

void VerdexForestGenerator::AddTreeTown(Vec3 pos) {
  if (instance) instance->chunk[FindChunk(pos)]->AddTreeTown(pos);
}

int VerdexForestGenerator::FindChunk(Vec3 pos) {
  const auto cell = [](float along) {
    // Clamped while still a fraction, so that far places stay in cells 0 to 3. For x = 500 and z =
    // -3500 the cells are 2 and 0, which is chunk 2.
    return ToInt(Clamp(along / kChunkSize + kChunksAcross / 2, 0, kChunksAcross - 1));
  };
  return cell(pos.x) + kChunksAcross * cell(pos.z);
}

void VerdexForestGenerator::AddTreePos(Vec3 pos) { chunk[FindChunk(pos)]->AddTreePos(pos); }

void VerdexForestGenerator::Generate() {
  const Ref<SceneObject> parent = Owner().Parent();
  // Places are in world units, so the chunks are built with no parent, turn or scale of this
  // object to distort them.
  Owner().SetParent({});
  Owner().SetRotation(Quat());
  Owner().SetLocalScale(Vec3(1));
  m_TreesCount = 0;
  for (const Ref<VerdexForestChunk>& each : chunk) m_TreesCount += each->Generate();
  Owner().SetParent(parent);
  if (Is::DebugBuild()) LogError("VerdexForestGenerator.Generate(). Generated {} trees.", m_TreesCount);
}

bool VerdexForestGenerator::Accepts(Vec3 pos) {
  return instance && std::abs(pos.x) <= kReach && std::abs(pos.z) <= kReach &&
         instance->posNum < instance->maxTrees - kKeptForLast;
}

void VerdexForestGenerator::OnCreate() {
  // Replaces whatever data has set, so groves and rows are refused from a `posNum` of 15000.
  maxTrees = kForestTrees;
  instance = this;
  // Collisions and shadows are shared by the whole run and would otherwise keep the last forest's
  // trees.
  VerdexTreeCollision::Reset();
  VerdexLightmap::Clear();

  const Ref<MeshRenderer> look = Owner().GetComponent<MeshRenderer>();
  for (int i = 0; i < kChunksAcross * kChunksAcross; ++i) {
    const Ref<SceneObject> object = Spawn("Forest Chunk", Owner());
    object->SetPosition(ChunkCenter(i));
    // The order of adding is the chunk's index, which `FindChunk` relies on.
    chunk.push_back(object->AddComponent<VerdexForestChunk>());
    chunk.back()->Init(spriteNum, look ? look->SharedMaterial() : nullptr);
  }
  _groundLayer = LayerMask::Named({"Terrain"});
}

void VerdexForestGenerator::OnStart() { StartRoutine(WaitForTerrain()); }

Routine VerdexForestGenerator::WaitForTerrain() {
  co_await Frames(kWaitFrames);
  if (generateOnStart) Generate();
  // Uploads the shadows drawn so far, even when `generateOnStart` is off.
  VerdexLightmap::Apply();
}

}  // namespace zelmar
