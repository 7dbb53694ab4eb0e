#pragma once

#include "engine/ui/Widget.h"

namespace zelmar {

/// Fades, disables or lets touches through everything inside its object.
class CanvasGroup : public Widget {
 public:
  static void Describe(TypeInfo<CanvasGroup>& type);

  void Affect(Appearance& appearance) const override;

  float alpha = 1;
  /// When false the controls inside still stop touches, but do not answer them.
  bool interactable = true;
  bool blocksTouches = true;
};

}  // namespace zelmar
