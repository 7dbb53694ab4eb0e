#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/reflection/Event.h"
#include "weapons/radar/UnitMap.h"

namespace zelmar {

class AudioSource;
class Camera;

/// The scope that turns with the jet and zooms in on a close target. Shown or not, it sounds the alert when a
/// missile is tracking the jet.
class FighterRadarSystem : public UnitMap {
 public:
  struct CircleInfo {
    static void Describe(TypeInfo<CircleInfo>& type);

    Ref<UiRect> circleTransform;
    float radius = 2000;
  };

  /// From the outside in.
  struct CircleInfoArray {
    static void Describe(TypeInfo<CircleInfoArray>& type);

    CircleInfo radarDetectCircle, missileAttackCircle, machineGunAttackCircle;
  };

  /// How the units of one tag are shown.
  struct MapItemInfo {
    static void Describe(TypeInfo<MapItemInfo>& type);

    std::string tag;
    Ref<Texture> unitSprite;
    Color unitColor;
    /// Out of range, an arrow on the edge points to the unit.
    bool useDirectionSprite = false;
    Ref<Texture> directionSprite;
    Color directionSpriteColor;
  };

  static void Describe(TypeInfo<FighterRadarSystem>& type);

  FighterRadarSystem();

  /// One frame's zoom towards the range ring that the target is in, or back out without one.
  void FadeScaleEvent(Ref<SceneObject> attackTarget);
  float Zoom() const { return m_CurrentCircleScale; }

  Ref<SceneObject> radarCameraRoot;
  Ref<Camera> radarCamera;
  /// The compass; its children stay upright.
  Ref<SceneObject> directionPanel;
  CircleInfoArray circleInfoArray;
  List<MapItemInfo> mapItemInfos;
  /// While the radar is shown, only this entry of `mapItemInfos` raises the alert.
  std::string missileTag = "Missile";
  Ref<SceneObject> missileAlertUI;
  /// Never stopped, so it must not loop.
  Ref<AudioSource> missileAlertAudio;
  /// A unit and its icon, in every frame after the icon's first.
  Event<Ref<SceneObject>, Ref<SceneObject>> RadarUIItemAnimationEvent;

 private:
  void OnLateFrame() override;
  void Draw() override;

  float Range() const { return circleInfoArray.radarDetectCircle.radius; }
  /// From the jet, with the top of the scope as +z.
  Vec3 Offset(const SceneObject& unit) const;
  bool IsInRange(const SceneObject& unit) const;
  float IconSize() const;

  void UpdateCamera();
  void UpdateScope();
  void DrawUnit(Ref<SceneObject> unit, const MapItemInfo& entry);
  SceneObject& DrawEdgeArrow(Ref<SceneObject> unit, const MapItemInfo& entry);
  bool IsUnderAttack(const std::string& tag) const;
  void MissileAlertUpdate(bool alert);

  float m_CurrentCircleScale = 1;
  float m_MissileAlertTimer = 0;
};

}  // namespace zelmar
