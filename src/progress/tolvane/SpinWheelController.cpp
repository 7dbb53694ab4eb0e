#include "progress/tolvane/SpinWheelController.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Trigger2D.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "progress/tolvane/Main.h"
#include "progress/tolvane/SoundController.h"

namespace zelmar {
namespace {

constexpr int kFewestTurns = 10, kMostTurns = 14;
constexpr float kShortestSpin = 5, kLongestSpin = 9;
constexpr float kResultSeconds = 3.3f;
constexpr float kNeedleSnapDegrees = 5;
constexpr float kNeedleRisePerSecond = 6, kNeedleFallPerSecond = 4;

void ShowReward(const SpinWheelController::RewardItem& reward, const Ref<Image>& icon,
                const Ref<Text>& count) {
  if (icon) icon->SetPicture(reward.icon);
  if (count) count->SetText(std::to_string(reward.count));
}

}  // namespace

void RewardItemComponent::Describe(TypeInfo<RewardItemComponent>& type) {
  type.Field("Icon", &RewardItemComponent::Icon).Field("CountText", &RewardItemComponent::CountText);
}

void SpinWheelController::RewardItem::Describe(TypeInfo<RewardItem>& type) {
  type.Field("icon", &RewardItem::icon).Field("count", &RewardItem::count);
}

void SpinWheelController::Describe(TypeInfo<SpinWheelController>& type) {
  type.Field("rewards", &SpinWheelController::rewards)
      .Field("rewardItemComponents", &SpinWheelController::rewardItemComponents)
      .Field("Wheel", &SpinWheelController::Wheel)
      .Field("Curve", &SpinWheelController::Curve)
      .Field("SpinWheelArrowCollider", &SpinWheelController::SpinWheelArrowCollider)
      .Field("ResultPanel", &SpinWheelController::ResultPanel)
      .Field("ResultIcon", &SpinWheelController::ResultIcon)
      .Field("ResultCount", &SpinWheelController::ResultCount)
      .ReadOnly("IsStarted", &SpinWheelController::IsStarted)
      .ReadOnly("DrawnIndex", &SpinWheelController::DrawnIndex)
      .Operation("Init", &SpinWheelController::Init)
      .Operation("ApplyValues", &SpinWheelController::ApplyValues)
      .Operation("TurnWheel", &SpinWheelController::TurnWheel)
      .Operation("ShowResult", &SpinWheelController::ShowResult)
      .Operation("OnNeedleTick", &SpinWheelController::OnNeedleTick)
      .Operation("HideResult", &SpinWheelController::HideResult)
      .Operation("Close", &SpinWheelController::Close);
}

void SpinWheelController::ApplyValues() {
  for (int i = 0; i < rewards.Count() && i < rewardItemComponents.Count(); ++i) {
    ShowReward(rewards[i], rewardItemComponents[i]->Icon, rewardItemComponents[i]->CountText);
  }
}

void SpinWheelController::TurnWheel() {
  if (_isStarted || rewards.empty()) return;
  if (SpinWheelArrowCollider) {
    SpinWheelArrowCollider->Owner().SetActive(true);
    SpinWheelArrowCollider->SetEnabled(true);
  }
  _isStarted = true;
  _startAngle = Wheel->LocalEulerAngles().z;
  const int n = rewards.Count();
  _randomRewardIndex = Random().Range(0, n);
  const int turns = Random().Range(kFewestTurns, kMostTurns + 1);
  _endAngle = -static_cast<float>(_randomRewardIndex * 360 / n) - static_cast<float>(turns) * 360;
  _currentRotationTime = 0;
  _maxRotationTime = Random().Range(kShortestSpin, kLongestSpin);
}

void SpinWheelController::OnFrame() {
  if (Input::Get().WentDown(Key::Space)) TurnWheel();
  if (!_isStarted) return;
  const float s = Clamp01(Curve.Evaluate(_currentRotationTime / _maxRotationTime));
  const float angle = _startAngle + s * (_endAngle - _startAngle);
  Wheel->SetLocalEulerAngles({0, 0, angle});
  if (angle <= _endAngle) Settle();
  _currentRotationTime += Time::Delta();
}

void SpinWheelController::Settle() {
  _isStarted = false;
  if (SpinWheelArrowCollider) SpinWheelArrowCollider->SetEnabled(false);
  ShowResult(_randomRewardIndex);
}

void SpinWheelController::ShowResult(int resultIndex) {
  StartRoutine(ShowResultSequence(resultIndex));
  if (SoundController::instance) SoundController::instance->PlaySoundEffect("spin_win", 1, false);
}

Routine SpinWheelController::ShowResultSequence(int resultIndex) {
  if (ResultPanel) {
    ResultPanel->SetActive(true);
    const int n = rewards.Count();
    // Turning back by `resultIndex` sectors brings the sector that many places before the first one up.
    const int k = n > 0 ? ((n - resultIndex) % n + n) % n : 0;
    if (rewards.HasIndex(k)) {
      if (ResultIcon) ResultIcon->SetPicture(rewards[k].icon);
      if (ResultCount) ResultCount->SetText(fmt::format("x{}", rewards[k].count));
    }
    if (const Ref<Animator> animator = ResultPanel->GetComponent<Animator>()) animator->Play("clip");
  }
  co_await Seconds(kResultSeconds);
  HideResult();
}

void SpinWheelController::OnNeedleTick() {
  if (_isStarted && SoundController::instance)
    SoundController::instance->PlaySoundEffect("spin_tuk", 1, false);
}

void SpinWheelController::HideResult() {
  if (ResultPanel) ResultPanel->SetActive(false);
}

void SpinWheelController::Close() {
  if (Main::instance) Main::instance->ShowSpinWheelWindow(false);
}

void Needle::Describe(TypeInfo<Needle>& type) {
  type.Field("_upAngle", &Needle::_upAngle)
      .Field("_downAngle", &Needle::_downAngle)
      .Field("RectTransform", &Needle::RectTransform)
      .Operation("_Return", &Needle::_Return);
}

void Needle::OnCreate() { RectTransform = UiRect::On(Owner()); }

void Needle::OnTrigger2DEnter(Trigger2D& other) {
  const Ref<Trigger2D> peg(other);
  if (peg == _lastCollider) return;
  _rotationStarted = true;
  _returnStarted = false;
  if (const Ref<SpinWheelController> wheel = Owner().GetComponentInParents<SpinWheelController>()) {
    wheel->OnNeedleTick();
  }
  _lastCollider = peg;
}

void Needle::_Return() { _returnStarted = true; }

void Needle::OnLateFrame() {
  if (!_rotationStarted && !_returnStarted) return;
  float z = Owner().LocalEulerAngles().z;
  if (z > 180) z -= 360;
  if (_returnStarted) {
    z += (_downAngle - z) * Clamp01(Time::Delta() * kNeedleFallPerSecond);
    if (z - _downAngle <= kNeedleSnapDegrees) {
      z = _downAngle;
      _returnStarted = _rotationStarted = false;
    }
  } else {
    z += (_upAngle - z) * Clamp01(Time::Delta() * kNeedleRisePerSecond);
    if (_upAngle - z <= kNeedleSnapDegrees) {
      z = _upAngle;
      _returnStarted = true;
    }
  }
  Owner().SetLocalEulerAngles({0, 0, z});
}

}  // namespace zelmar
