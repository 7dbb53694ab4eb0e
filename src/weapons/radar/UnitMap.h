#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "weapons/hud/UnitIcons.h"

namespace zelmar {

class Texture;
class UiRect;

/// What the radar and the tactical map share. Their icons lie on a flat world canvas at their units' x and z,
/// and a camera above it draws the picture that a square panel of the screen shows.
class UnitMap : public Component {
 public:
  enum class MapPosition { TopLeft, TopRight, Center, BottomLeft, BottomRight };

  static void Describe(TypeInfo<UnitMap>& type);

  void ShowUIMapOnScreen(bool show);
  bool IsShown() const { return m_IsShowUIMap; }
  int IconCount() const { return static_cast<int>(m_Icons.All().size()); }
  void ResetFnc();

  Ref<SceneObject> rootPanel_WorldSpace, contentPanel_WorldSpace;
  /// The room on the screen, and the picture in it.
  Ref<UiRect> rootPanel, backgroundPanel;
  Ref<PoolItem> mapItemTemplate;
  float mapItemSize = 0;
  /// The picture's side as a share of the room's shorter side.
  float mapSize = 0;
  /// The corner of the room, and the offset from it. The radar and the map each give these their own names.
  MapPosition mapPosition = MapPosition::TopLeft;
  Vec2 mapPositionOffSet;
  bool showWhenGameStart = false;

 protected:
  struct IconLook {
    Ref<Texture> sprite;
    Color color;
    float size;
  };

  virtual void Draw() = 0;

  /// Sizes the picture, puts it in its corner and returns its side.
  float PlacePanel();
  SceneObject& DrawIcon(Ref<SceneObject> unit, const IconLook& look, Vec3 position, float yaw);

  UnitIcons m_Icons;

 private:
  void OnStart() override;

  bool m_IsShowUIMap = false;
};

}  // namespace zelmar
