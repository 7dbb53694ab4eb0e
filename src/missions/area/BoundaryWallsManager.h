#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class MeshRenderer;

/// One side of the battle area, seen only from near by.
class BoundaryWall : public Component {
 public:
  static void Describe(TypeInfo<BoundaryWall>& type);

  void ActivateBoundryWall(bool isOn);

  /// The object's own, found on first use unless set.
  Ref<MeshRenderer> _meshRenderer;
};

/// Shows and hides the walls of the battle area together.
class BoundaryWallsManager : public Component {
 public:
  static void Describe(TypeInfo<BoundaryWallsManager>& type);

  void ActivateBoundaryWalls(bool isOn);

  static inline Ref<BoundaryWallsManager> Instance;

  List<Ref<BoundaryWall>> _boundaryWalls;

 private:
  void OnCreate() override;
  void OnStart() override { ActivateBoundaryWalls(false); }
};

}  // namespace zelmar
