#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "weapons/VelocityMeter.h"

namespace zelmar {

class Camera;
class Slider;
class Text;
class UiRect;

/// The flight instruments of the head-up display: speed, altitude and flight path, and in the cockpit the
/// pitch ladder and the heading as well.
class FighterHUDSystem : public Component {
 public:
  /// The marker that shows where the jet is going rather than where it points.
  struct VectorHUDInfo {
    static void Describe(TypeInfo<VectorHUDInfo>& type);

    Ref<UiRect> vector, vectorPanel;
    float vectorSensitive = 15;
  };

  struct SpeedAndAltInfo {
    static void Describe(TypeInfo<SpeedAndAltInfo>& type);

    Ref<Text> speedText, altText;
  };

  struct CockpitHUDInfo {
    static void Describe(TypeInfo<CockpitHUDInfo>& type);

    Ref<SceneObject> cockpitPanel;
    /// The ladder rolls, and its content slides by 125 units for 90 degrees of pitch.
    Ref<SceneObject> hLinesParent, hLinesChild;
    /// North, east, south and west, on a strip of 540 units.
    List<Ref<UiRect>> DirectionSteps;
    Ref<Text> directionText;
  };

  static void Describe(TypeInfo<FighterHUDSystem>& type);

  void ShowCockpitHUDInterface(bool value);
  void ResetFnc();

  Ref<Slider> speedSlider, altitudeSlider;
  Ref<SceneObject> lowAltitudeWarning;
  /// The flight path is laid out from this object and seen by this camera, which looks at it along +z.
  Ref<SceneObject> HUDCanvas;
  Ref<Camera> HUD_Camera;
  /// The camera manager's when unset.
  Ref<Camera> mainCamera;
  VectorHUDInfo vectorHUDInfo;
  SpeedAndAltInfo speedAndAltInfo;
  CockpitHUDInfo cockpitHUDInfo;

  /// The speed shown, in km/h.
  float speedForEvasiveManeuver = 0;

  // The cockpit's instruments. The ladder slides by `HLinesOneDegreeValue` a degree of pitch from
  // `HlinesFullDegreeValue` below, and the heading strip by `DirectionStepPerDegreeDistance` a degree.
  const List<Ref<Text>>& HlineTextArray() const { return m_HlineTextArray; }
  float HLinesOneDegreeValue() const { return m_HLinesOneDegreeValue; }
  float HlinesFullDegreeValue() const { return m_HlinesFullDegreeValue; }
  float DirectionStepPerDegreeDistance() const { return m_DirectionStepPerDegreeDistance; }
  /// While the cockpit view is shown.
  bool IfUpdateCockpitHUD() const { return m_IfUpdateCockpitHUD; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  void UpdateSpeedAndAlt();
  void Update_FPV_HUD();
  void UpdateCockpitHUD();
  void UpdateLadder();
  void UpdateHeading();

  VelocityMeter m_Fighter;
  List<Ref<Text>> m_HlineTextArray;
  float m_HLinesOneDegreeValue = 0;
  float m_HlinesFullDegreeValue = 0;
  float m_DirectionStepPerDegreeDistance = 0;
  bool m_IfUpdateCockpitHUD = false;
};

}  // namespace zelmar
