#pragma once

#include "ai/fighter/ReusableSystem.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rotation.h"
#include "weapons/VelocityMeter.h"

namespace zelmar {

class AudioSource;
class ITrailEffect;
class Material;
class ParticleSystem;
class PoolItem;
class Trail;

/// Flies a computer jet: banks and pulls towards the point that it is given, and moves along its nose.
class AIFighterFlightSystem : public ReusableSystem {
 public:
  /// The pilot's present instructions.
  struct Fighter_Controls {
    /// Only the sign counts: full speed, cruise or least speed.
    float throttleControl = 0;
    // Factors on the rates of rolling, of pitching, and of the last small turn onto the target.
    float rollRotationControl = 0, pitchRotationControl = 0, finalRotationControl = 0;
    Vec3 flightTargetPos;
  };

  struct ClsFlightSystemData {
    static void Describe(TypeInfo<ClsFlightSystemData>& type);

    float FlightMinSpeed = 0, FlightCruisingSpeed = 0, FlightMaxSpeed = 0;
    float PitchMaxSpeed = 0, YawMaxSpeed = 0, RollMaxSpeed = 0;
    float AccelerationRate = 0, DecelerationRate = 0;
  };

  struct ClsJetLevels {
    static void Describe(TypeInfo<ClsJetLevels>& type);

    ClsFlightSystemData Easy, Medium, Hard, Ultimate;
  };

  struct WingTrailInfo {
    static void Describe(TypeInfo<WingTrailInfo>& type);

    Ref<SceneObject> wingTrailMountPoint;
    /// Seconds that the trail goes on after a turn: its own length, taken when it is attached.
    float RemainTimeBeforeHide = 0;
    /// When the jet last came out of a turn, if `RemainTimerLock` says that it has.
    float RemainTimer = 0;
    bool RemainTimerLock = false;
    Ref<Trail> TrailRenderer;
    Ref<ITrailEffect> TrailEffectComponentHandler;
  };

  /// An engine's flame, and its colours as they were before the throttle faded them.
  struct TailFlame {
    static void Describe(TypeInfo<TailFlame>& type);

    Ref<ParticleSystem> tailFlameParticleSystem;
    /// The system whose settings the flame changes; it is the system itself, taken at every reset.
    Ref<ParticleSystem> tailFlame_PS_MainModle;
    Color TailFlameStartColor, TailFlameMaterialColor;
    /// The flame's material, taken at every reset. The flame is tinted rather than given a copy of it.
    Ref<Material> TailFlameRenderMaterial;
  };

  struct EngineSoundInfo {
    static void Describe(TypeInfo<EngineSoundInfo>& type);

    Ref<AudioSource> engineAudioSource;
    float minPitch = 1, neutralPitch = 1.2f, maxPitch = 1.5f;
    float pitchFadeDamping = 1;
  };

  static void Describe(TypeInfo<AIFighterFlightSystem>& type);

  /// Ends free flight.
  void FlightSystemInterface(const Fighter_Controls& controls);
  void FlightSystemInterface(float throttle, float roll, float pitch, float final, Vec3 targetPosition) {
    FlightSystemInterface(Fighter_Controls{throttle, roll, pitch, final, targetPosition});
  }
  /// In free flight the jet levels out and cruises.
  void FlightSystemInterface(bool activeFreeFlight) { m_FreeFlight = activeFreeFlight; }

  /// Takes the values of the pilot's difficulty, once: a recycled fighter keeps its first level.
  void GetJetLevels();
  /// Gives all four levels the present values.
  void SetupJetLevels();
  /// Takes a trail from the pool for each mount that has none.
  void WingTrailAttach();
  void WingTrailDetach();
  /// Was a way to watch the measured velocity; it does nothing.
  void PrintVelocity() {}
  /// The trails draw while the jet turns...
  void WingTrailShow();
  /// ...and stop one trail time after it flies straight.
  void WingTrailHide();

  /// In units a second.
  Vec3 Velocity() const { return m_Meter.Velocity(); }
  bool IsVerticalMovementAllowed() const { return _isVerticalMovementAllowed; }
  bool IsPitchAllowed() const { return _isPitchAllowed; }
  const Fighter_Controls& Controls() const { return m_Fighter_Controls; }

  // In km/h.
  float flightMinSpeed = 150, flightCruisingSpeed = 600, flightMaxSpeed = 2000;
  float m_CurrentFlightSpeed = 0;
  // In degrees a second.
  float pitchMaxSpeed = 150, yawMaxSpeed = 150, rollMaxSpeed = 300;
  // The share of a change of speed that is made in a second.
  float accelerationRate = 0.5f, decelerationRate = 1;
  ClsJetLevels _jetLevels;

  bool _isVerticalMovementAllowed = true, _isPitchAllowed = true, _isRollAllowed = true;
  /// The sine of the angle off the nose from which a turn is banked.
  float _minDifferenceForRolling = 0.05f;

  List<WingTrailInfo> WingTrailInfoArray;
  Ref<PoolItem> wingTrail;
  List<TailFlame> tailFlames;
  float tailFlameMaxSpeed = 35;
  float tailFlameSpeedDamping = 1;
  EngineSoundInfo engineSoundInfo;

 private:
  void ResetSettings() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  void FlyFreely();
  void FlyToTarget();
  void EaseSpeed(float goal, float rate);
  void Steer();
  void TurnTowards(Quat rotation, float degreesPerSecond);
  void MoveForward();
  void LevelForbiddenAxes();

  void ResetEffects();
  void UpdateTailFlames(float throttle);
  void UpdateEngineSound(float throttle);

  Fighter_Controls m_Fighter_Controls;
  bool m_FreeFlight = false;
  bool _isJetLevelReset = false;
  Vec3 _startPosition;
  VelocityMeter m_Meter;
  float m_TailFlameCurrentSpeed = 0;
  float m_TailMaterialCurrentAlphaValue = 0;
  float m_EnginePitch = 1;
};

}  // namespace zelmar
