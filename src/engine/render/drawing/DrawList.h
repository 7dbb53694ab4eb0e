#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/render/cameras/View.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "engine/render/resources/Texture.h"

namespace zelmar {

/// One draw call. What it points at must last, unchanged, until the camera or the overlays have been drawn.
struct DrawItem {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;
  Mat4 matrix{1};
  /// When set, replaces the material's "_MainTex".
  const Texture* texture = nullptr;
};

/// Gathers what one camera draws. The items of one drawable keep their order within a queue.
class DrawList {
 public:
  struct Entry {
    DrawItem item;
    int queue = 0;
    float distance = 0;
  };

  const View& GetView() const { return m_View; }

  void Add(const DrawItem& item);
  /// The mesh, in world space, that all drawables of this material append to with `AddVertex`, and that is
  /// drawn in one call. Drawables are asked from far to near.
  Mesh& Batch(const Material& material);

  // The renderer's side.

  void Begin(const View& view);
  /// What is added from now on is this far from the camera.
  void SetDistance(float distance) { m_Distance = distance; }
  /// Everything added, in the order to draw it.
  std::span<const Entry> Finish();

 private:
  struct MaterialBatch {
    const Material* material = nullptr;
    Mesh mesh{"Batch"};
    float distance = 0;
  };

  View m_View;
  float m_Distance = 0;
  std::vector<Entry> m_Entries;
  /// The first `m_BatchCount` are in use; the others keep their memory for later.
  std::deque<MaterialBatch> m_Batches;
  int m_BatchCount = 0;
};

}  // namespace zelmar
