#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

class ParticleSystem;
class RainDrops;
class ScreenEffects;

/// Keeps the rain around the viewer and lets it come in showers: two bursts, then half a minute dry.
class FollowScript : public Component {
 public:
  static void Describe(TypeInfo<FollowScript>& type);

  Ref<SceneObject> toFollow, toMove;
  Ref<ParticleSystem> rainEffect;
  Ref<ScreenEffects> processVolume;
  /// Seconds into the present burst; negative during a dry spell.
  float time = 0;
  int loops = 0;
  bool playScreenRain = false;

 private:
  void OnStart() override;
  void OnFrame() override;
  void BeginBurst();

  Ref<RainDrops> rainFallCamera;
};

}  // namespace zelmar
