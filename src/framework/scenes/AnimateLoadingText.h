#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class Text;

/// Cycles up to three dots after a text, in real time.
class AnimateLoadingText : public Component {
 public:
  static void Describe(TypeInfo<AnimateLoadingText>& type);

  void AnimateText();

  Ref<Text> _txtLoading;
  std::string _strLoading = "Loading Ad";
  /// Real seconds between two steps of the dots.
  float _txtChangeDelay = 0.3f;

 protected:
  void OnEnable() override { AnimateText(); }
  void OnDisable() override { StopAllRoutines(); }

 private:
  virtual bool _canAnimateText() const { return bool(_txtLoading); }
  Routine CycleDots();

  RoutineHandle m_Dots;
};

}  // namespace zelmar
