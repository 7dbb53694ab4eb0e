#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {

class UiRect;

/// The battle area: a rectangle around this object, with its walls and its outline on the radar and the map.
class EnvironmentAreaSettings : public Component {
 public:
  struct UIPanel_WorldSpace {
    static void Describe(TypeInfo<UIPanel_WorldSpace>& type);

    /// `environmentPanel` has a `UIRectangle`, which shades what lies outside the area.
    Ref<UiRect> rootPanel, environmentPanel, battleAreaPanel, battleAreaOutlinePanel, contentPanel;
  };

  static void Describe(TypeInfo<EnvironmentAreaSettings>& type);

  /// The scale at which the battle area's interface is drawn: always 1.
  float handeVisualScaleFactor() const { return 1; }

  /// At any height; the edge counts as inside.
  bool Contains(Vec3 point) const;

  // For laying out a scene. All but the last do nothing unless `active` is set.
  void SetPositionToTheSceneCenter();
  void Set_UICanvas_WorldSpace();
  void SetRadarMapUI_UICanvasWorldSpace() { SizePanels(radarMap_UIPanels, "radar"); }
  void SetSateliteMapUI_UICanvasWorldSpace() { SizePanels(sateliteMap_UIPanels, "satelite"); }
  void SetWallPositions();

  /// Along x and along z.
  float validBattleAreaWidth = 35000, validBattleAreaLength = 35000;
  /// The band around the area that the maps still show.
  float invalidBattleAreaThickness = 35000;
  Ref<UiRect> UICanvas_WorldSpace;
  UIPanel_WorldSpace radarMap_UIPanels, sateliteMap_UIPanels;
  bool active = true;

  bool _isBoundryWallsOn = true;
  Ref<SceneObject> _boundryWallsHolder;
  /// The walls' height and thickness.
  float _yScale = 30000, _zScale = 1;
  Ref<SceneObject> _tTopBoundry, _tBottomBoundry, _tLeftBoundry, _tRightBoundry;

 private:
  void OnStart() override;

  Vec2 AreaSize() const { return {validBattleAreaWidth, validBattleAreaLength}; }
  Vec2 OuterSize() const { return AreaSize() + 2 * invalidBattleAreaThickness; }
  void SizePanels(const UIPanel_WorldSpace& panels, std::string_view mapName);
  void PlaceWall(SceneObject& wall, Vec3 position, float yaw, float length) const;
};

}  // namespace zelmar
