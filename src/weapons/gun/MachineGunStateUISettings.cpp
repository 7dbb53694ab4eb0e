/*
 * Paints the bullet icons and both ammunition texts in one colour, which `SetColor` picks from the
 * two fields and passes to `SetBulletColor`.
 */
#include "weapons/gun/MachineGunStateUISettings.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace zelmar {

void MachineGunStateUISettings::Describe(TypeInfo<MachineGunStateUISettings>& type) {
  type.Field("bulletUIParent", &MachineGunStateUISettings::bulletUIParent)
      .Field("bulletText", &MachineGunStateUISettings::bulletText)
      .Field("bulletNum", &MachineGunStateUISettings::bulletNum)
      .Field("bulletColor", &MachineGunStateUISettings::bulletColor)
      .Field("bulletColorMobile", &MachineGunStateUISettings::bulletColorMobile)
      .Operation("SetColor", &MachineGunStateUISettings::SetColor)
      .Operation("SetBulletColor", &MachineGunStateUISettings::SetBulletColor);
}

void MachineGunStateUISettings::SetBulletColor(Color color) {
  // The image is used unchecked, so nothing without one belongs under `bulletUIParent`. An icon
  // added later keeps its own colour until the next call.
  for (const Ref<SceneObject>& icon : bulletUIParent->Children())
    icon->GetComponent<Image>()->SetColor(color);
  bulletText->SetColor(color);
  bulletNum->SetColor(color);
}

}  // namespace zelmar
