#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/math/Color.h"
#include "weapons/hud/UnitIcons.h"

namespace zelmar {

class Camera;
class Image;
class Pool;
class Texture;
class UiRect;
template <class T>
class TypeInfo;

/// What the missile system draws on the head-up display: a marker over each unit in sight, the cursors that
/// fly out to lock them, and a lamp for each missile of a salvo.
struct AimSystemHUDInfo {
  struct UISpriteItem {
    static void Describe(TypeInfo<UISpriteItem>& type);

    Ref<Texture> sprite;
    Color color;
  };

  /// A lock is made when this has travelled from its place of rest to the target.
  struct LockCursor {
    bool IsShown() const;
    /// Shows the cursor and moves it for one frame. True when it is on the point.
    bool FlyTo(Vec2 point) const;
    void Reset() const;

    Ref<UiRect> aimCursor;
    /// Units of the screen a second.
    float aimCursorSpeed = 200;
    /// The marker of a target that this cursor has locked.
    UISpriteItem targetLockedUISpriteItem;
    Vec2 AimCursorOriginalAnchoredPos;
  };

  struct AimSingleTargetHUDInfo : LockCursor {
    static void Describe(TypeInfo<AimSingleTargetHUDInfo>& type);

    Ref<UiRect> aimSingleTargetPanel;
  };

  /// The salvo's cursor, and a lamp for each of its missiles.
  struct AimMultiTargetHUDInfo : LockCursor {
    static void Describe(TypeInfo<AimMultiTargetHUDInfo>& type);

    AimMultiTargetHUDInfo() { aimCursorSpeed = 250; }

    /// One lamp for each missile, all unlit.
    void MakeLamps(int salvoSize);
    /// Lights the first `count` lamps.
    void ShowLocks(int count) const;
    const List<Ref<Image>>& MissileAimUIImageArray() const { return m_MissileAimUIImageArray; }

    /// Shown while a salvo is aimed.
    Ref<SceneObject> aimMultiTargetPanel;
    /// The parent of the lamps, and their template.
    Ref<SceneObject> missileAimUIPanel, missileAimUI;
    Color missileAimUIItemUnLockedColor, missileAimUIItemLockedColor;

   private:
    List<Ref<Image>> m_MissileAimUIImageArray;
  };

  static void Describe(TypeInfo<AimSystemHUDInfo>& type);

  void SetUp(int salvoSize);
  /// Follows the size of the screen. Returns how many markers of units that have gone it recycled.
  int BeginPass();
  /// One marker for each unit, over it on the screen. Only a marker with health shows it, its bar and its
  /// distance.
  void DrawObjectCorrespondingUIItemOnScreen(Ref<SceneObject> object, const std::string& label,
                                             const std::string& name, Color labelColor,
                                             const UISpriteItem& spriteItem, bool flash, int health,
                                             int maxHealth, float distance);
  void UpdateUIItem(Ref<Texture> sprite, const std::string& label, const std::string& name, Color spriteColor,
                    Color labelColor, Vec2 panelPoint, SceneObject& marker, float distance, int health,
                    int maxHealth) const;
  /// Puts the markers back over their units after the camera has moved.
  void FollowUnits() const;
  /// Where the main camera sees the unit, from the middle of `UIPanel`.
  Vec2 PanelPoint(const SceneObject& unit) const;

  /// The camera that sees the display's canvas; none for a canvas on the screen itself.
  Ref<Camera> UICamera;
  Ref<UiRect> UIPanel;
  /// An image with an animator that has the flag "flash". Its children are 0 the label, 1 the name, 2 the
  /// health, 3 the health bar and 5 the distance.
  Ref<PoolItem> UIItemTemplate;
  /// A marker's size as a share of the panel's diagonal.
  float unitUIItemSizeScale = 0.03f;
  UISpriteItem targetUISpriteItem, allyUISpriteItem;
  std::string targetUILabelName = "TGT", allyUILabelName = "Ally";
  Color targetUILabelColor, allyUILabelColor;
  AimSingleTargetHUDInfo aimSingleTargetHUDInfo;
  AimMultiTargetHUDInfo aimMultiTargetHUDInfo;

  Vec2 UnitUIItemSize() const { return m_UnitUIItemSize; }
  Ref<Pool> UIItemPool() const;
  /// Units and their markers.
  const std::map<Ref<SceneObject>, Ref<SceneObject>>& AimSystemObject_UIItemDic() const {
    return markers.All();
  }

  UnitIcons markers;

 private:
  Vec2 m_UnitUIItemSize;
};

}  // namespace zelmar
