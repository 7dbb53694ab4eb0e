#pragma once

#include "drive/pilot/Fingers.h"
#include "engine/core/Ref.h"

namespace zelmar {

class FighterMissileSystem;
class PlayerHandler;
class SceneObject;

/// Flies the player's jet like a steady, unimaginative player: the next ring, or else the nearest enemy. It
/// sees the whole scene, but has nothing except its fingers to act with.
class TestPilot {
 public:
  explicit TestPilot(HeadlessPlatform& platform) : m_Fingers(platform) {}

  /// Before each frame.
  void Fly(PlayerHandler& player);
  void LetGo() { m_Fingers.LiftAll(); }

 private:
  void FlyThroughRing(const SceneObject& jet, Vec3 ring);
  void Pursue(const SceneObject& jet, const SceneObject& quarry);
  void SteerTowards(const SceneObject& jet, Vec3 direction);
  void SetPace(bool boost, bool brake);
  /// Steers clear of a friend or an enemy jet close ahead: a collision costs most of the jet's life.
  bool AvoidCollisions(const SceneObject& jet);

  Ref<SceneObject> ChooseQuarry(const SceneObject& jet, const FighterMissileSystem& missiles);
  void LaunchMissiles(const FighterMissileSystem& missiles);
  void FireGun(PlayerHandler& player, Ref<SceneObject> quarry);
  void Defend(PlayerHandler& player);
  /// Taps at a person's pace, which also gives the last tap time to show its effect.
  void Tap(const std::string& button);

  Fingers m_Fingers;
  double m_NextTapTime = 0;
  /// Flying away from a quarry that had come too close to aim at.
  bool m_Extending = false;
  double m_ExtendingUntil = 0;
  /// Which way the last turn went, kept through a turn about.
  float m_LastTurn = 1;
  /// Heading back from the edge of the battle area.
  bool m_Returning = false;
};

}  // namespace zelmar
