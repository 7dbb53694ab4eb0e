#pragma once

#include "engine/math/Vector.h"
#include "framework/scenes/AnimateLoadingText.h"

namespace zelmar {

/// Spins an icon as well as cycling the dots.
class AnimateLoadingUI : public AnimateLoadingText {
 public:
  static void Describe(TypeInfo<AnimateLoadingUI>& type);

  void AnimateLoadingIcon();

  bool _animateLoadingIcon = true;
  Ref<SceneObject> _icnLoading;
  /// Degrees per real second about the icon's own axes.
  Vec3 _icnLoadingRotationAngle;
  bool _animateLoadingText = true;

 private:
  void OnEnable() override;
  bool _canAnimateText() const override { return _animateLoadingText && _txtLoading; }
  bool _canAnimateIcon() const { return _animateLoadingIcon && _icnLoading; }
  Routine SpinIcon();

  RoutineHandle m_Spin;
};

}  // namespace zelmar
