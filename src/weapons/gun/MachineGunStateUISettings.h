#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Text;

/// Colours the gun's ammunition display for the desktop layout or the mobile one.
class MachineGunStateUISettings : public Component {
 public:
  static void Describe(TypeInfo<MachineGunStateUISettings>& type);

  void SetColor(bool mobile) { SetBulletColor(mobile ? bulletColorMobile : bulletColor); }
  void SetBulletColor(Color color);

  /// Each child is an image.
  Ref<SceneObject> bulletUIParent;
  Ref<Text> bulletText, bulletNum;
  Color bulletColor, bulletColorMobile;
};

}  // namespace zelmar
