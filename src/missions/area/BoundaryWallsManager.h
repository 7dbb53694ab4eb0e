#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// One side of the battle area, seen only from near by.
class BoundaryWall : public Component {
 public:
  void ActivateBoundryWall(bool isOn);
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
