#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Text;

/// Colours the missiles' display for the desktop layout or the mobile one.
class MissileStateUISettings : public Component {
 public:
  static void Describe(TypeInfo<MissileStateUISettings>& type);

  void SetColor(bool mobile);
  void SetMissileColor(Color outer, Color inner);

  /// Each child is a mount's outer image, with the inner one as its first child.
  Ref<SceneObject> generalMissileStateUIParent, specialMissileStateUIParent;
  Ref<Text> generalMissileText, generalMissileNum, specialMissileText, specialMissileNum;
  Color OuterMissileColor, InnerMissileColor, OuterMissileColorMobile, InnerMissileColorMobile;
};

}  // namespace zelmar
