#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class CardRevealSystem;
class RigidBody;

/// Drops the loot chest in with a bounce, and throws its lid off when it is opened.
class TreasureChestAnimator : public Component {
 public:
  static void Describe(TypeInfo<TreasureChestAnimator>& type);

  void OpenLid();

  Ref<SceneObject> lidTransform;
  Ref<RigidBody> lidRigidbody;
  Ref<CardRevealSystem> _cardRevealSystem;
  float dropHeight = 5;
  /// The local height of the ground.
  float groundY = 0;
  float bounceHeight = 0.3f;
  float dropDuration = 1;
  float bounceDuration = 0.3f;
  float popForce = 5;
  float popSidewaysForce = 3;
  float popTorque = 10;
  bool isDropped = false;
  bool isOpened = false;

 private:
  void OnStart() override;
  void Landed();
};

}  // namespace zelmar
