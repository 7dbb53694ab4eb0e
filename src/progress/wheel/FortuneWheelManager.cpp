/*
 * Runs a prize wheel from ticket to payout. TurnWheel spends a ticket, draws a sector and sets the
 * final angle; OnFrame then eases the circle towards it for ten seconds, reduces the final angle
 * to a resting angle and has GiveAwardByAngle look up the prize. The prize is thus decided at the
 * draw, and the turning only shows it. The resting angle stays in _startAngle, where the next spin
 * begins. Prizes go into the prefs or the selected missile type's data before ShowPrize displays
 * them.
 */
#include "progress/wheel/FortuneWheelManager.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "platform/Log.h"
#include "progress/audio/SoundManager.h"
#include "progress/hangar/MenuManager.h"
#include "progress/missiles/Missiles_Data.h"

namespace zelmar {
namespace {

constexpr float kSpinSeconds = 10;
// The count times the degrees must make a full circle, and each resting angle needs its row in the
// prize table.
constexpr int kSectorCount = 8;
constexpr float kSectorDegrees = 45;
/// Five whole turns before the sector.
constexpr float kTurnsDegrees = 1800;
constexpr int kDefaultFlares = 300;

// Slope is zero at both ends, so the wheel starts and stops gently. At t = 0.1 it gives 0.00856,
// under one percent of the way after the first second; at 0.5 it gives exactly half.
float Smootherstep(float t) { return Clamp01(t * t * t * (t * (6 * t - 15) + 10)); }

int Tickets() { return Prefs::GetInt(PrefKeys::SpinWheelTickets); }

void PlayCashSound() { SoundManager::instance->Play(SoundManager::instance->cashButtonSfx); }

// The number goes to the type the player has selected: the pref under selectedKey must hold an
// index into the list.
void AddMissiles(const List<Ref<Missiles_Data>>& types, const char* selectedKey, int number) {
  Missiles_Data& missiles = *types[Prefs::Store().GetInt(selectedKey)];
  missiles.leftMissiles += number;
  missiles.saveMissileValue();
}

// The whole number of an angle; infinity counts as the lowest, which pays nothing.
int WholeDegrees(float angle) {
  // Converting an infinity or NaN to int is undefined in C++, so this check comes first. The cast
  // below drops the fraction: -134.9 becomes -134, which matches no prize.
  if (!std::isfinite(angle)) return std::numeric_limits<int>::min();
  return static_cast<int>(angle);
}

}  // namespace

void FortuneWheelManager::Describe(TypeInfo<FortuneWheelManager>& type) {
  type.Field("_btnSpinWheel", &FortuneWheelManager::_btnSpinWheel)
      .Field("_btnWatchAd", &FortuneWheelManager::_btnWatchAd)
      .Field("_circle", &FortuneWheelManager::_circle)
      .Field("_isStarted", &FortuneWheelManager::_isStarted)
      .Field("_sectorsAngles", &FortuneWheelManager::_sectorsAngles)
      .Field("_finalAngle", &FortuneWheelManager::_finalAngle)
      .Field("_startAngle", &FortuneWheelManager::_startAngle)
      .Field("_currentLerpRotationTime", &FortuneWheelManager::_currentLerpRotationTime)
      .Field("Buttons", &FortuneWheelManager::Buttons)
      .Field("Circle", &FortuneWheelManager::Circle)
      .Field("rewardRecievedPanel", &FortuneWheelManager::rewardRecievedPanel)
      .Field("LrMissileRcvd", &FortuneWheelManager::LrMissileRcvd)
      .Field("SrMissileRcvd", &FortuneWheelManager::SrMissileRcvd)
      .Field("CashRcvd", &FortuneWheelManager::CashRcvd)
      .Field("FlaresRcvd", &FortuneWheelManager::FlaresRcvd)
      .Operation("TurnWheel", &FortuneWheelManager::TurnWheel)
      .Operation("GiveAwardByAngle", &FortuneWheelManager::GiveAwardByAngle)
      .Operation("RewardCoins", &FortuneWheelManager::RewardCoins)
      .Operation("AddSRMissiles", &FortuneWheelManager::AddSRMissiles)
      .Operation("AddLRMissiles", &FortuneWheelManager::AddLRMissiles)
      .Operation("AddFlares", &FortuneWheelManager::AddFlares)
      .Operation("turnOff", &FortuneWheelManager::turnOff);
}

// The menu leaves the buttons as they were when the panel last closed; a ticket may have come since.
void FortuneWheelManager::OnEnable() {
  // During a spin OnFrame updates the buttons itself.
  if (!_isStarted) FollowTickets();
}

void FortuneWheelManager::TurnWheel() {
  // A second tap during a spin would spend a ticket and restart the wheel, losing the first prize.
  if (_isStarted) return;
  const int tickets = Tickets();
  if (tickets <= 0) return;
  // The ticket is spent at the start, so leaving in the middle of a spin does not give it back.
  Prefs::SetInt(PrefKeys::SpinWheelTickets, tickets - 1);
  SoundManager::instance->Play(SoundManager::instance->spinWheel);
  _currentLerpRotationTime = 0;
  _sectorsAngles.clear();
  for (int n = 1; n <= kSectorCount; ++n) _sectorsAngles.push_back(kSectorDegrees * static_cast<float>(n));
  const int drawn = Random().Range(0, kSectorCount);
  _isStarted = true;
  // Negative, so that the angle falls as the wheel turns. A draw of 2 picks 135 and gives -1935.
  // As the start is the last resting angle, between -315 and 0, the way is between 1530 and 2160
  // degrees.
  _finalAngle = -(_sectorsAngles[drawn] + kTurnsDegrees);
}

void FortuneWheelManager::OnFrame() {
  // Both are off while the wheel turns, and show it.
  for (const Ref<Button>& button : {_btnWatchAd, _btnSpinWheel}) {
    // Set before the end of the spin is checked, so the buttons can be pressed again one frame
    // after the prize is paid.
    if (button) button->interactable = !_isStarted;
  }
  if (!_isStarted) return;

  _currentLerpRotationTime += Time::Delta();
  if (_currentLerpRotationTime > kSpinSeconds) {
    _isStarted = false;
    // Held at the full time, so that the easing below yields exactly 1 on the last frame.
    _currentLerpRotationTime = kSpinSeconds;
    // Must come before the award, which reads _startAngle. fmod keeps the sign: -1935 rests at
    // -135, and -2160, a draw of 7, rests at zero.
    _startAngle = std::fmod(_finalAngle, 360.0f);
    GiveAwardByAngle();
  }
  FollowTickets();
  const float s = Smootherstep(_currentLerpRotationTime / kSpinSeconds);
  // On the last frame s is 1, so the circle lands on _finalAngle although _startAngle has just
  // changed. Both stand for the same position, and the next spin starts without a jump.
  _circle->SetLocalEulerAngles({0, 0, _startAngle + s * (_finalAngle - _startAngle)});
}

void FortuneWheelManager::FollowTickets() {
  const bool hasTickets = Tickets() > 0;
  if (_btnWatchAd) _btnWatchAd->Owner().SetActive(!hasTickets);
  if (_btnSpinWheel) _btnSpinWheel->Owner().SetActive(hasTickets);
}

void FortuneWheelManager::GiveAwardByAngle() {
  ExtensionMethods::DebugLog(*this, fmt::format("Angle:{}", fmt::join(_sectorsAngles, ", ")), Colors::Grey);
  struct Prize {
    int restingAngle;
    void (FortuneWheelManager::*pay)(int);
    int amount;
    const char* line;
  };
  // One row for each multiple of 45, with the full turn listed both as 0 and as -360. A spin
  // reaches only the 0 row, since fmod by 360 never gives -360. Following the example of -135, the
  // row found is AddFlares with 30.
  static constexpr Prize kPrizes[] = {
      {-45, &FortuneWheelManager::AddLRMissiles, 30, "AddLRMissiles(30)"},
      {-90, &FortuneWheelManager::RewardCoins, 25000, " RewardCoins(25000);"},
      {-135, &FortuneWheelManager::AddFlares, 30, "AddFlares(30);"},
      {-180, &FortuneWheelManager::AddSRMissiles, 25, "AddSRMissiles(25);"},
      {-225, &FortuneWheelManager::AddLRMissiles, 100, " AddLRMissiles(100);"},
      {-270, &FortuneWheelManager::RewardCoins, 50000, "RewardCoins(50000);"},
      {-315, &FortuneWheelManager::AddSRMissiles, 30, "AddSRMissiles(30);"},
      {0, &FortuneWheelManager::RewardCoins, 5000, "RewardCoins(5000);"},
      {-360, &FortuneWheelManager::RewardCoins, 5000, "RewardCoins(5000);"},
  };
  const int rest = WholeDegrees(_startAngle);
  for (const Prize& prize : kPrizes) {
    // An exact match is enough because multiples of 45 of this size are exact in a float. An angle
    // that fits no row pays nothing.
    if (prize.restingAngle != rest) continue;
    LogInfo("{}", prize.line);
    return (this->*prize.pay)(prize.amount);
  }
}

void FortuneWheelManager::turnOff() {
  for (const Ref<SceneObject>& picture : {LrMissileRcvd, SrMissileRcvd, FlaresRcvd, CashRcvd}) {
    picture->SetActive(false);
  }
}

void FortuneWheelManager::ShowPrize(const Ref<SceneObject>& picture, int amount) {
  // Clears the picture of an earlier prize, which would otherwise stay beside the new one.
  turnOff();
  rewardRecievedPanel->SetActive(true);
  picture->SetActive(true);
  // The search includes inactive objects, so a caption that is switched off is found too.
  if (const Ref<Text> caption = picture->GetComponentInChildren<Text>(Inactive::Include)) {
    caption->SetText(fmt::format("+{}", amount));
  }
  PlayCashSound();
}

void FortuneWheelManager::RewardCoins(int awardCoins) {
  Prefs::SetInt(PrefKeys::cash, Prefs::Store().GetInt(PrefKeys::cash) + awardCoins);
  // The cash is already stored here, so the prize counts even where no menu exists to update.
  if (MenuManager::instance) MenuManager::instance->UpdateCashOnPurchase();
  ShowPrize(CashRcvd, awardCoins);
}

void FortuneWheelManager::AddSRMissiles(int number) {
  // Unlike the coins, missiles need the menu to exist, because its lists hold their data.
  AddMissiles(MenuManager::instance->SRmissiles_Datas, PrefKeys::SRmissileSelected, number);
  ShowPrize(SrMissileRcvd, number);
}

void FortuneWheelManager::AddLRMissiles(int number) {
  AddMissiles(MenuManager::instance->LRmissiles_Datas, PrefKeys::LRmissileSelected, number);
  ShowPrize(LrMissileRcvd, number);
}

void FortuneWheelManager::AddFlares(int number) {
  // With nothing stored yet the count starts from the default, so a first win of 30 stores 330.
  Prefs::SetInt(PrefKeys::FlaresLeft, Prefs::GetInt(PrefKeys::FlaresLeft, kDefaultFlares) + number);
  ShowPrize(FlaresRcvd, number);
}

}  // namespace zelmar
