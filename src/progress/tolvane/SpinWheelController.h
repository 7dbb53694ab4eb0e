#pragma once

#include "engine/core/List.h"
#include "engine/math/Curve.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace zelmar {

class UiRect;

class Image;
class Text;
class Texture;
class Trigger2D;

/// A sector's label: the reward's icon and count.
class RewardItemComponent : public Component {
 public:
  static void Describe(TypeInfo<RewardItemComponent>& type);

  Ref<Image> Icon;
  Ref<Text> CountText;
};

/// The small wheel: a ticking needle, a spin of five to nine seconds onto a random sector, and its reward
/// shown for a moment.
class SpinWheelController : public Component {
 public:
  struct RewardItem {
    static void Describe(TypeInfo<RewardItem>& type);

    Ref<Texture> icon;
    int count = 0;
  };

  static void Describe(TypeInfo<SpinWheelController>& type);

  void Init() { ApplyValues(); }
  void ApplyValues();
  /// Nothing while a spin runs.
  void TurnWheel();
  /// The reward under the pointer when the wheel has turned back by so many sectors.
  void ShowResult(int resultIndex);
  void OnNeedleTick();
  void HideResult();
  void Close();

  bool IsStarted() const { return _isStarted; }
  int DrawnIndex() const { return _randomRewardIndex; }
  float EndAngle() const { return _endAngle; }

  /// One for each sector, in order clockwise from the pointer.
  List<RewardItem> rewards;
  List<Ref<RewardItemComponent>> rewardItemComponents;
  Ref<SceneObject> Wheel;
  /// Must reach 1 at time 1 for a spin to end.
  zelmar::Curve Curve;
  Ref<Trigger2D> SpinWheelArrowCollider;
  Ref<SceneObject> ResultPanel;
  Ref<Image> ResultIcon;
  Ref<Text> ResultCount;

 private:
  void OnCreate() override { HideResult(); }
  void OnDisable() override { HideResult(); }
  void OnFrame() override;
  void Settle();
  Routine ShowResultSequence(int resultIndex);

  bool _isStarted = false;
  float _startAngle = 0, _endAngle = 0;
  int _randomRewardIndex = 0;
  float _currentRotationTime = 0, _maxRotationTime = 0;
};

/// The pointer of the small wheel, which flicks up each time a peg passes it and falls back.
class Needle : public Component, public ContactListener {
 public:
  static void Describe(TypeInfo<Needle>& type);

  void _Return();

  float _upAngle = 45;
  float _downAngle = 0;
  /// Its own rectangle, taken when it is made.
  Ref<UiRect> RectTransform;

 private:
  void OnCreate() override;
  void OnTrigger2DEnter(Trigger2D& other) override;
  void OnLateFrame() override;

  Ref<Trigger2D> _lastCollider;
  bool _rotationStarted = false;
  bool _returnStarted = false;
};

}  // namespace zelmar
