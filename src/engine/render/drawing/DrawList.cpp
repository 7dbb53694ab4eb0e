/*
 * Collects one camera's draw items and sorts them for drawing. `Begin` empties the list, drawables
 * then add items or append to shared batches at the distance set beforehand, and `Finish` turns
 * the batches into items and sorts. The returned span points into the list, so it holds until the
 * list is next changed.
 */
#include "engine/render/drawing/DrawList.h"

namespace zelmar {
namespace {

// Near things first spare the shading of what they hide; blending needs far things first.
bool GoesBefore(const DrawList::Entry& a, const DrawList::Entry& b) {
  if (a.queue != b.queue) return a.queue < b.queue;
  return a.queue < kSkyQueue ? a.distance < b.distance : a.distance > b.distance;
}

}  // namespace

void DrawList::Add(const DrawItem& item) {
  // An item without a mesh or a material is dropped here, so callers need not check.
  if (item.mesh && item.material) m_Entries.push_back({item, item.material->Queue(), m_Distance});
}

Mesh& DrawList::Batch(const Material& material) {
  int index = 0;
  while (index < m_BatchCount && m_Batches[index].material != &material) ++index;
  // Growing a deque at its end leaves references to its elements valid, so meshes already handed
  // out by `Batch` stay usable.
  if (index == std::ssize(m_Batches)) m_Batches.emplace_back();

  MaterialBatch& batch = m_Batches[index];
  if (index == m_BatchCount) {
    ++m_BatchCount;
    batch.material = &material;
    batch.mesh.Clear();
  }
  // Overwritten by each drawable that joins; as they come from far to near, the batch is sorted by
  // its nearest one.
  batch.distance = m_Distance;
  return batch.mesh;
}

void DrawList::Begin(const View& view) {
  m_View = view;
  m_Entries.clear();
  m_BatchCount = 0;
}

std::span<const DrawList::Entry> DrawList::Finish() {
  for (int i = 0; i < m_BatchCount; ++i) {
    MaterialBatch& batch = m_Batches[i];
    batch.mesh.Commit();
    SetDistance(batch.distance);
    Add({.mesh = &batch.mesh, .material = batch.material});
  }
  // Must be stable, so that items equal in queue and distance, such as one drawable's sub-meshes,
  // keep the order in which they were added.
  std::stable_sort(m_Entries.begin(), m_Entries.end(), GoesBefore);
  return m_Entries;
}

}  // namespace zelmar
