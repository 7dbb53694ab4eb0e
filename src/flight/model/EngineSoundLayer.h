#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace zelmar {

class AudioSource;

/// A further voice of the engine, such as the turbine's whine or the afterburner's rumble. It makes the
/// source beside it follow the pitch of the main engine sound, which the flight model sets.
class EngineSoundLayer : public Component {
 public:
  static void Describe(TypeInfo<EngineSoundLayer>& type);

  Ref<AudioSource> engine;
  /// Both by the engine's pitch.
  Curve pitch = Curve::Constant(1);
  Curve volume = Curve::Constant(1);

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  Ref<AudioSource> m_Source;
};

}  // namespace zelmar
