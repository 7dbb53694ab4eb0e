/*
 * Redraws the tactical map late in the frame while it is shown. Draw places the panel, then walks
 * the entries tag by tag: a unit inside the camera's square gets an icon turned to its heading,
 * one outside loses its icon. The icon set and the panel layout belong to the base class, which
 * also calls Draw at the moment of showing.
 */
#include "weapons/radar/FighterSateliteSystem.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/World.h"

namespace zelmar {
namespace {

// Icons are sized in world units: with the default mapItemSize of 500, a side is 10 * 500 = 5000.
constexpr float kIconScale = 10;

}  // namespace

void FighterSateliteSystem::MapItemInfo::Describe(TypeInfo<MapItemInfo>& type) {
  type.Field("tag", &MapItemInfo::tag)
      .Field("sprite", &MapItemInfo::sprite)
      .Field("color", &MapItemInfo::color);
}

void FighterSateliteSystem::Describe(TypeInfo<FighterSateliteSystem>& type) {
  type.Base<UnitMap>()
      .Field("sateliteCameraRoot", &FighterSateliteSystem::sateliteCameraRoot)
      .Field("sateliteCamera", &FighterSateliteSystem::sateliteCamera)
      .Field("mapPosition", &FighterSateliteSystem::mapPosition)
      .Field("mapPositionOffSet", &FighterSateliteSystem::mapPositionOffSet)
      .Field("mapItemInfos", &FighterSateliteSystem::mapItemInfos);
}

FighterSateliteSystem::FighterSateliteSystem() {
  mapItemSize = 500;
  mapSize = 0.4f;
}

void FighterSateliteSystem::OnLateFrame() {
  if (IsShown()) Draw();
}

void FighterSateliteSystem::Draw() {
  PlacePanel();
  for (const MapItemInfo& entry : mapItemInfos) {
    for (const Ref<SceneObject>& unit : FindAllWithTag(entry.tag)) {
      if (IsInView(*unit)) {
        DrawIcon(unit, {entry.sprite, entry.color, kIconScale * mapItemSize}, unit->Position(),
                 unit->EulerAngles().y);
      } else {
        m_Icons.Remove(unit);
      }
    }
  }
  m_Icons.RemoveInvalid();
}

bool FighterSateliteSystem::IsInView(const SceneObject& unit) const {
  // orthographicSize serves as half the square's side: at 1000, an offset of 999 is in and 1000 is
  // out. Height plays no part.
  const Vec3 offset = glm::abs(unit.Position() - sateliteCameraRoot->Position());
  return offset.x < sateliteCamera->orthographicSize && offset.z < sateliteCamera->orthographicSize;
}

}  // namespace zelmar
