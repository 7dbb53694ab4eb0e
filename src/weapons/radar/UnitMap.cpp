/*
 * Handles what a map needs whatever it shows: switching it on and off, fitting its square picture
 * into the room and laying one icon per unit. Showing empties the icon set and calls the derived
 * class's Draw at once, which in turn uses PlacePanel and DrawIcon.
 */
#include "weapons/radar/UnitMap.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"
#include "weapons/pools/PoolItem.h"

namespace zelmar {
namespace {

Vec2 Corner(UnitMap::MapPosition position) {
  switch (position) {
    case UnitMap::MapPosition::TopLeft: return {0, 1};
    case UnitMap::MapPosition::TopRight: return {1, 1};
    case UnitMap::MapPosition::BottomLeft: return {0, 0};
    case UnitMap::MapPosition::BottomRight: return {1, 0};
    default: return Vec2(0.5f);
  }
}

}  // namespace

void UnitMap::Describe(TypeInfo<UnitMap>& type) {
  type.Field("rootPanel_WorldSpace", &UnitMap::rootPanel_WorldSpace)
      .Field("contentPanel_WorldSpace", &UnitMap::contentPanel_WorldSpace)
      .Field("rootPanel", &UnitMap::rootPanel)
      .Field("backgroundPanel", &UnitMap::backgroundPanel)
      .Field("mapItemTemplate", &UnitMap::mapItemTemplate)
      .Field("mapItemSize", &UnitMap::mapItemSize)
      .Field("mapSize", &UnitMap::mapSize)
      .Field("showWhenGameStart", &UnitMap::showWhenGameStart)
      .ReadOnly("m_IsShowUIMap", &UnitMap::IsShown)
      .ReadOnly("iconCount", &UnitMap::IconCount)
      .Operation("ShowUIMapOnScreen", &UnitMap::ShowUIMapOnScreen)
      .Operation("ResetFnc", &UnitMap::ResetFnc);
}

void UnitMap::OnStart() {
  // The icon set needs its template and parent first, since showing the map on the next line
  // already draws.
  m_Icons.SetUp(mapItemTemplate, contentPanel_WorldSpace);
  ShowUIMapOnScreen(showWhenGameStart);
}

void UnitMap::ShowUIMapOnScreen(bool show) {
  rootPanel_WorldSpace->SetActive(show);
  if (rootPanel) rootPanel->Owner().SetActive(show);
  m_IsShowUIMap = show;
  if (!show) return;
  // Icons left from an earlier showing may be out of date, so start empty and fill the map now
  // instead of at the next late frame.
  m_Icons.Clear();
  Draw();
}

float UnitMap::PlacePanel() {
  const float side = std::min(rootPanel->Width(), rootPanel->Height()) * mapSize;
  const Vec2 corner = Corner(mapPosition);
  backgroundPanel->SetAnchors({corner, corner});
  backgroundPanel->SetSize(Vec2(side));
  // Half a side inwards from the corner keeps a picture with a centred pivot inside the room. A
  // room of 1920 by 1080 at mapSize 0.4 gives a side of 432, and the top left corner (0, 1) shifts
  // it by (216, -216).
  backgroundPanel->SetAnchoredPosition(mapPositionOffSet + (0.5f - corner) * side);
  return side;
}

SceneObject& UnitMap::DrawIcon(Ref<SceneObject> unit, const IconLook& look, Vec3 position, float yaw) {
  SceneObject& icon = m_Icons.For(unit);
  Image& image = *icon.GetComponent<Image>();
  image.SetPicture(look.sprite);
  image.SetColor(look.color);
  image.GetRect().SetSize(Vec2(look.size));
  icon.SetLocalPosition({position.x, position.z, 0});
  // Yaw grows clockwise seen from above, a canvas angle the other way.
  icon.SetLocalEulerAngles({0, 0, -yaw});
  return icon;
}

void UnitMap::ResetFnc() { ExtensionMethods::DebugLog(*this, "ResetFnc()", Colors::Grey); }

}  // namespace zelmar
