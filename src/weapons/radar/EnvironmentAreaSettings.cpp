/*
 * Describes the battle area by its width, its length and the band around it, and fits the walls,
 * the world-space canvas and the panels of both maps to these numbers. Contains reads the same
 * numbers when it is asked about a point. The layout methods do not call one another and nothing
 * here calls them on a change, so after editing a size each of them has to be run again.
 */
#include "weapons/radar/EnvironmentAreaSettings.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "platform/Log.h"
#include "weapons/radar/graphics/UIRectangle.h"

namespace zelmar {

void EnvironmentAreaSettings::UIPanel_WorldSpace::Describe(TypeInfo<UIPanel_WorldSpace>& type) {
  type.Field("rootPanel", &UIPanel_WorldSpace::rootPanel)
      .Field("environmentPanel", &UIPanel_WorldSpace::environmentPanel)
      .Field("battleAreaPanel", &UIPanel_WorldSpace::battleAreaPanel)
      .Field("battleAreaOutlinePanel", &UIPanel_WorldSpace::battleAreaOutlinePanel)
      .Field("contentPanel", &UIPanel_WorldSpace::contentPanel);
}

void EnvironmentAreaSettings::Describe(TypeInfo<EnvironmentAreaSettings>& type) {
  type.Field("validBattleAreaWidth", &EnvironmentAreaSettings::validBattleAreaWidth)
      .Field("validBattleAreaLength", &EnvironmentAreaSettings::validBattleAreaLength)
      .Field("invalidBattleAreaThickness", &EnvironmentAreaSettings::invalidBattleAreaThickness)
      .Field("UICanvas_WorldSpace", &EnvironmentAreaSettings::UICanvas_WorldSpace)
      .Field("radarMap_UIPanels", &EnvironmentAreaSettings::radarMap_UIPanels)
      .Field("sateliteMap_UIPanels", &EnvironmentAreaSettings::sateliteMap_UIPanels)
      .Field("_isBoundryWallsOn", &EnvironmentAreaSettings::_isBoundryWallsOn)
      .Field("_boundryWallsHolder", &EnvironmentAreaSettings::_boundryWallsHolder)
      .Field("_yScale", &EnvironmentAreaSettings::_yScale)
      .Field("_zScale", &EnvironmentAreaSettings::_zScale)
      .Field("_tTopBoundry", &EnvironmentAreaSettings::_tTopBoundry)
      .Field("_tBottomBoundry", &EnvironmentAreaSettings::_tBottomBoundry)
      .Field("_tLeftBoundry", &EnvironmentAreaSettings::_tLeftBoundry)
      .Field("_tRightBoundry", &EnvironmentAreaSettings::_tRightBoundry)
      .Field("active", &EnvironmentAreaSettings::active)
      .ReadOnly("handeVisualScaleFactor", &EnvironmentAreaSettings::handeVisualScaleFactor)
      .Operation("SetPositionToTheSceneCenter", &EnvironmentAreaSettings::SetPositionToTheSceneCenter)
      .Operation("Set_UICanvas_WorldSpace", &EnvironmentAreaSettings::Set_UICanvas_WorldSpace)
      .Operation("SetRadarMapUI_UICanvasWorldSpace",
                 &EnvironmentAreaSettings::SetRadarMapUI_UICanvasWorldSpace)
      .Operation("SetSateliteMapUI_UICanvasWorldSpace",
                 &EnvironmentAreaSettings::SetSateliteMapUI_UICanvasWorldSpace)
      .Operation("SetWallPositions", &EnvironmentAreaSettings::SetWallPositions);
}

void EnvironmentAreaSettings::OnStart() {
  // The holder is optional; without one the switch has no effect.
  if (_boundryWallsHolder) _boundryWallsHolder->SetActive(_isBoundryWallsOn);
}

bool EnvironmentAreaSettings::Contains(Vec3 point) const {
  const Vec3 offset = glm::abs(point - Owner().Position());
  // Measured along the world's axes from this object's position, with its rotation and scale left
  // out. At a width of 35000, a point 17500 away along x is still inside and one at 17501 is not.
  return offset.x <= validBattleAreaWidth / 2 && offset.z <= validBattleAreaLength / 2;
}

void EnvironmentAreaSettings::SetPositionToTheSceneCenter() {
  if (!active) return;
  // Contains ignores rotation and scale, so clearing both here keeps whatever hangs under this
  // object in line with that test.
  Owner().SetPose(Vec3(), Quat());
  Owner().SetLocalScale(Vec3(1));
}

void EnvironmentAreaSettings::Set_UICanvas_WorldSpace() {
  if (!active) return;
  if (!UICanvas_WorldSpace) {
    return LogError(
        "please set the UI Canvas which render mode is world Space to the EnvironmentAreaSettings Component "
        "in the scene!");
  }
  // The outer size adds the band on both sides: 35000 + 2 * 35000 = 105000 for each side at the
  // default values.
  UICanvas_WorldSpace->SetSize(OuterSize());
}

void EnvironmentAreaSettings::SizePanels(const UIPanel_WorldSpace& panels, std::string_view mapName) {
  if (!active) return;
  const auto& [root, environment, area, outline, content] = panels;
  // Checked before the first change, so a map with one panel unset is left as it was instead of
  // being sized in part.
  if (!root || !environment || !area || !outline || !content) {
    return LogError("please set the {} map UI panels of the EnvironmentAreaSettings Component in the scene!",
                    mapName);
  }
  for (const Ref<UiRect>& panel : {root, environment, content}) panel->SetSize(OuterSize());
  for (const Ref<UiRect>& panel : {area, outline}) panel->SetSize(AreaSize());
  // The panel is 105000 wide by default, and a border of 35000 on each side leaves the 35000 of
  // the area itself. The component has to be present, as it is not tested.
  environment->Owner().GetComponent<UIRectangle>()->SetThickness(invalidBattleAreaThickness);
}

// Does not look at `active`, and needs all four walls to be set.
void EnvironmentAreaSettings::SetWallPositions() {
  const float width = validBattleAreaWidth;
  const float length = validBattleAreaLength;
  PlaceWall(*_tTopBoundry, {0, 0, length / 2}, 0, width);
  PlaceWall(*_tBottomBoundry, {0, 0, -length / 2}, 0, width);
  // A wall's long side is its local x axis, so the two side walls are turned by 90 degrees to run
  // along z, and they take the area's length instead of its width.
  PlaceWall(*_tLeftBoundry, {-width / 2, 0, 0}, 90, length);
  PlaceWall(*_tRightBoundry, {width / 2, 0, 0}, 90, length);
}

void EnvironmentAreaSettings::PlaceWall(SceneObject& wall, Vec3 position, float yaw, float length) const {
  wall.SetLocalPosition(position);
  wall.SetLocalEulerAngles({0, yaw, 0});
  // The length goes straight into the scale, which fits a wall model that is one unit long.
  // Position, angles and scale are relative to the wall's parent, so that parent has to be centred
  // on the area.
  wall.SetLocalScale({length, _yScale, _zScale});
}

}  // namespace zelmar
