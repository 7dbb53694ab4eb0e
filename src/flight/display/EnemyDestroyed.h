#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

class AudioClip;
class AudioSource;

/// The pop-up that confirms a kill. Units find it on the object named "EnemyDestroyed".
class EnemyDestroyed : public Component {
 public:
  static void Describe(TypeInfo<EnemyDestroyed>& type);

  void ShowUI() { m_ShowLock = true; }

  Ref<SceneObject> UIPanel;
  float maxShowTime = 3;
  /// Optional.
  Ref<AudioClip> soundEffect;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<AudioSource> m_AudioSource;
  /// A request is pending.
  bool m_ShowLock = false;
  /// When the pop-up was last asked for.
  float m_MaxShowTimer = 0;
};

}  // namespace zelmar
