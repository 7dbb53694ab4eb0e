/*
 * Builds a terrain mesh by laying a coarse square grid and halving triangles across their long
 * edges until the relief is followed closely enough or the index budget is passed. Refine samples
 * the middle of a long edge into the first free vertex slot, and a split then claims that slot, so
 * sampling must come right before splitting. Neighbours are found through chains of index places,
 * one chain per vertex, which SetCorner and UnlinkCorner keep in step with var_tr.
 */
#include "world/terrain/AdaptiveGrid.h"

#include "platform/Log.h"

namespace zelmar {
namespace {

constexpr int kMostChainedSplits = 20;
// A chain makes up to 20 splits of a pair, with 6 new indices each, and one last split of a single
// triangle, with 3 more: 123 in all.
constexpr int kMostIndicesPerSplit = 6 * kMostChainedSplits + 3;
constexpr float kCoastHeight = 15;
constexpr float kCoastErrorWeight = 5;

/// The shortest edge that is still split around a point.
float Verdex_CalculateData(Vec3 point) {
  const float fromCenter = Length(point);
  return fromCenter < 3000 ? 100 : fromCenter < 3500 ? 200 : 400;
}

}  // namespace

AdaptiveGrid::AdaptiveGrid(const VerdexTerrainHeight& heights, const ClsTerrainGeneratorValues& values)
    : m_Heights(heights), m_Values(values) {
  const int side = std::max(values.InitialGrid, 2);
  const int startingIndices = 6 * (side - 1) * (side - 1);
  // Refine checks the budget only after a split, so one whole chain must still fit beyond it.
  const int room =
      std::max(values.TotalVertices, std::max(kIndexBudget, startingIndices) + kMostIndicesPerSplit);
  var_vr.resize(room);
  var_tr.resize(room);
  m_FirstUse.resize(room, kNone);
  m_NextUse.resize(room, kNone);
  LayStartingGrid(side);
}

void AdaptiveGrid::LayStartingGrid(int side) {
  const float size = m_Heights.Size();
  // Whole units only: a size of 16000 with 4 vertices a side gives cells of 5333, so the grid runs
  // from -8000 to 7999.
  const float cell = std::trunc(size / (side - 1));
  var_vIndex = side * side;
  for (int i = 0; i < var_vIndex; ++i) {
    var_vr[i] = {-size / 2 + cell * (i % side), 0, -size / 2 + cell * (i / side)};
    Verdex_SetupVertex(i);
  }
  for (int i = 0; i < side * (side - 1); ++i) {
    if ((i + 1) % side == 0) continue;
    AddTriangle(i, i + side + 1, i + 1);
    AddTriangle(i + side + 1, i, i + side);
  }
}

void AdaptiveGrid::Refine() {
  for (bool anySplit = true; anySplit;) {
    anySplit = false;
    for (int triangle = 0, end = var_tIndex; triangle < end; triangle += 3) {
      if (!Verdex_CanBreakEdge(triangle, SampleMiddle(triangle))) continue;
      var_Iterations = 0;
      Verdex_BreakTriangles(triangle);
      if (var_tIndex > kIndexBudget) return;
      anySplit = true;
    }
  }
}

void AdaptiveGrid::FlipDiagonals() {
  for (int triangle = 0; triangle < var_tIndex; triangle += 3) {
    const int neighbour = Verdex_FindConnectedTriangle(triangle);
    if (neighbour != kNone) Verdex_FlipIfNeeded(triangle, neighbour);
  }
}

// The error compares a plain height with multiplied ones, so a stretched map is refined wherever it is high.
// The maps are tuned to that.
float AdaptiveGrid::Verdex_SetupVertex(int vertex) {
  Vec3& point = var_vr[vertex];
  const float height = m_Heights.At(point.x, point.z).height;
  const float error = std::abs(height - point.y);
  point.y = height * m_Values.TerrainHeightMultiplier;
  return error;
}

float AdaptiveGrid::SampleMiddle(int triangle) {
  var_vr[var_vIndex] = (Corner(triangle) + Corner(triangle + 1)) / 2.0f;
  return Verdex_SetupVertex(var_vIndex);
}

bool AdaptiveGrid::Verdex_CanBreakEdge(int triangle, float error) const {
  const bool onCoast =
      std::min({Corner(triangle).y, Corner(triangle + 1).y, Corner(triangle + 2).y}) < kCoastHeight;
  const float shortest = Verdex_CalculateData(var_vr[var_vIndex]) * (onCoast ? 1 : 2);
  const float length = Distance(Corner(triangle), Corner(triangle + 1));
  if (length < shortest) return false;
  if (length > 4 * shortest) return true;
  // An inland edge of 400 with an error of 16 scores 4 percent; on the coast an error of 4 already
  // scores 5.
  return error * (onCoast ? kCoastErrorWeight : 1) * 100 / length > m_Values.ErrorPercent;
}

// Splits at the first free vertex, and splits whatever else it takes to leave no crack.
void AdaptiveGrid::Verdex_BreakTriangles(int triangle) {
  const int middle = var_vIndex++;
  if (++var_Iterations > kMostChainedSplits) {
    LogInfo("Iterations>20 at {} / {}", triangle, var_tIndex);
    return Verdex_BreakTriangle(triangle, middle);
  }
  // A coarser neighbour holds this edge as a short side. Splitting it first turns that side into
  // the long edge of one of its halves, which the search below then finds as the partner.
  if (const int coarser = Verdex_FindAnyConnectedTriangle(triangle); coarser != kNone) {
    SampleMiddle(coarser);
    Verdex_BreakTriangles(coarser);
  }
  if (const int neighbour = Verdex_FindConnectedTriangle(triangle); neighbour != kNone)
    Verdex_BreakTriangle(neighbour, middle);
  Verdex_BreakTriangle(triangle, middle);
}

void AdaptiveGrid::Verdex_BreakTriangle(int triangle, int middle) {
  const int a = var_tr[triangle], b = var_tr[triangle + 1], c = var_tr[triangle + 2];
  // Halves (a, b, c) into (b, c, middle) and (c, a, middle): the old short sides come first, as
  // the new long edges, and the winding stays.
  ReplaceTriangle(triangle, b, c, middle);
  AddTriangle(c, a, middle);
}

void AdaptiveGrid::Verdex_FlipIfNeeded(int triangle, int neighbour) {
  const int a = var_tr[triangle], b = var_tr[triangle + 1], c = var_tr[triangle + 2];
  const int d = var_tr[neighbour + 2];
  const auto rise = [this](int from, int to) {
    return std::abs(std::max(var_vr[from].y, 0.0f) - std::max(var_vr[to].y, 0.0f));
  };
  // A pair is visited from both of its triangles, so a tie turns the diagonal twice and leaves it
  // as it was.
  if (rise(a, b) < rise(c, d)) return;
  ReplaceTriangle(triangle, c, d, b);
  ReplaceTriangle(neighbour, d, c, a);
}

int AdaptiveGrid::Verdex_FindConnectedTriangle(int triangle) const {
  const int corner = OppositeCorner(triangle);
  return corner != kNone && corner % 3 == 0 ? corner : kNone;
}

int AdaptiveGrid::Verdex_FindAnyConnectedTriangle(int triangle) const {
  const int corner = OppositeCorner(triangle);
  return corner != kNone && corner % 3 != 0 ? corner - corner % 3 : kNone;
}

int AdaptiveGrid::OppositeCorner(int triangle) const {
  // A neighbour runs along the shared edge the other way, so this looks for b followed by a among
  // the uses of b; an edge on the border has none.
  for (int place = m_FirstUse[var_tr[triangle + 1]]; place != kNone; place = m_NextUse[place]) {
    const int following = place % 3 == 2 ? place - 2 : place + 1;
    if (var_tr[following] == var_tr[triangle]) return place;
  }
  return kNone;
}

void AdaptiveGrid::AddTriangle(int a, int b, int c) {
  for (const int vertex : {a, b, c}) SetCorner(var_tIndex++, vertex);
}

void AdaptiveGrid::ReplaceTriangle(int triangle, int a, int b, int c) {
  for (const int vertex : {a, b, c}) {
    UnlinkCorner(triangle);
    SetCorner(triangle++, vertex);
  }
}

void AdaptiveGrid::SetCorner(int place, int vertex) {
  var_tr[place] = vertex;
  m_NextUse[place] = std::exchange(m_FirstUse[vertex], place);
}

// Must run before SetCorner overwrites the place, since the old vertex selects the chain to leave.
// The place has to be in that chain, because finding it is what ends the walk.
void AdaptiveGrid::UnlinkCorner(int place) {
  int* link = &m_FirstUse[var_tr[place]];
  while (*link != place) link = &m_NextUse[*link];
  *link = m_NextUse[place];
}

}  // namespace zelmar
