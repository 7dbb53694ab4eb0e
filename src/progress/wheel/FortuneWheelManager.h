#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Button;

/// The hangar's fortune wheel: one ticket turns it for ten seconds onto one of eight prizes, which it pays
/// and shows.
class FortuneWheelManager : public Component {
 public:
  static void Describe(TypeInfo<FortuneWheelManager>& type);

  /// Spends a ticket. Does nothing without one, or while the wheel turns.
  void TurnWheel();
  /// Pays the prize of the sector at which the wheel rests.
  void GiveAwardByAngle();
  void RewardCoins(int awardCoins);
  void AddSRMissiles(int number);
  void AddLRMissiles(int number);
  void AddFlares(int number);
  /// Hides the four prize pictures.
  void turnOff();

  bool IsStarted() const { return _isStarted; }

  Ref<Button> _btnSpinWheel, _btnWatchAd;
  /// Turned about its z axis.
  Ref<SceneObject> _circle;
  bool _isStarted = false;
  List<float> _sectorsAngles;
  float _finalAngle = 0, _startAngle = 0, _currentLerpRotationTime = 0;
  /// Designers' handles on the wheel's buttons and face; the wheel turns `_circle`.
  Ref<SceneObject> Buttons, Circle;
  Ref<SceneObject> rewardRecievedPanel;
  /// Each has a caption for the amount among its descendants.
  Ref<SceneObject> LrMissileRcvd, SrMissileRcvd, CashRcvd, FlaresRcvd;

 private:
  void OnEnable() override;
  void OnFrame() override;

  /// The spin button with tickets, the watch-ad button without.
  void FollowTickets();
  void ShowPrize(const Ref<SceneObject>& picture, int amount);
};

}  // namespace zelmar
