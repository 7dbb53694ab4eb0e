/*
 * Turns the renderers of a list of walls on or off together. The manager does so once at start,
 * with off, so the walls begin hidden.
 */
#include "missions/area/BoundaryWallsManager.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/scene/World.h"

namespace zelmar {

void BoundaryWall::Describe(TypeInfo<BoundaryWall>& type) {
  type.Field("_meshRenderer", &BoundaryWall::_meshRenderer)
      .Operation("ActivateBoundryWall", &BoundaryWall::ActivateBoundryWall);
}

void BoundaryWall::ActivateBoundryWall(bool isOn) {
  if (!_meshRenderer) _meshRenderer = Owner().GetComponent<MeshRenderer>();
  // Only the drawing is switched; the wall's object stays active.
  _meshRenderer->SetEnabled(isOn);
}

void BoundaryWallsManager::Describe(TypeInfo<BoundaryWallsManager>& type) {
  type.Field("_boundaryWalls", &BoundaryWallsManager::_boundaryWalls)
      .Operation("ActivateBoundaryWalls", &BoundaryWallsManager::ActivateBoundaryWalls);
}

void BoundaryWallsManager::OnCreate() {
  // The first manager created keeps Instance; a later one destroys its own object.
  if (Instance) return Destroy(Owner());
  Instance = this;
}

void BoundaryWallsManager::ActivateBoundaryWalls(bool isOn) {
  for (const Ref<BoundaryWall>& wall : _boundaryWalls) {
    if (wall) wall->ActivateBoundryWall(isOn);
  }
}

}  // namespace zelmar
