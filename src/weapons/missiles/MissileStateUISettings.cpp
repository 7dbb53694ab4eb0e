/*
 * Paints the missile display in two colours, one for the outer images and one for the inner images
 * and the texts. SetColor picks the desktop or the mobile pair and passes it to SetMissileColor,
 * which can also be called directly with two colours of the caller's own. The choice is not
 * stored, so a mount added under a parent afterwards keeps its own colours until one of the two
 * methods runs again.
 */
#include "weapons/missiles/MissileStateUISettings.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace zelmar {

void MissileStateUISettings::Describe(TypeInfo<MissileStateUISettings>& type) {
  type.Field("generalMissileStateUIParent", &MissileStateUISettings::generalMissileStateUIParent)
      .Field("specialMissileStateUIParent", &MissileStateUISettings::specialMissileStateUIParent)
      .Field("generalMissileText", &MissileStateUISettings::generalMissileText)
      .Field("generalMissileNum", &MissileStateUISettings::generalMissileNum)
      .Field("specialMissileText", &MissileStateUISettings::specialMissileText)
      .Field("specialMissileNum", &MissileStateUISettings::specialMissileNum)
      .Field("OuterMissileColor", &MissileStateUISettings::OuterMissileColor)
      .Field("InnerMissileColor", &MissileStateUISettings::InnerMissileColor)
      .Field("OuterMissileColorMobile", &MissileStateUISettings::OuterMissileColorMobile)
      .Field("InnerMissileColorMobile", &MissileStateUISettings::InnerMissileColorMobile)
      .Operation("SetColor", &MissileStateUISettings::SetColor)
      .Operation("SetMissileColor", &MissileStateUISettings::SetMissileColor);
}

void MissileStateUISettings::SetColor(bool mobile) {
  SetMissileColor(mobile ? OuterMissileColorMobile : OuterMissileColor,
                  mobile ? InnerMissileColorMobile : InnerMissileColor);
}

void MissileStateUISettings::SetMissileColor(Color outer, Color inner) {
  // None of the references is tested here, so the four texts and both parents have to be assigned
  // before the first call.
  for (const Ref<Text>& text :
       {generalMissileText, generalMissileNum, specialMissileText, specialMissileNum}) {
    text->SetColor(inner);
  }
  for (const Ref<SceneObject>& parent : {generalMissileStateUIParent, specialMissileStateUIParent}) {
    for (const Ref<SceneObject>& mount : parent->Children()) {
      mount->GetComponent<Image>()->SetColor(outer);
      // The inner image is found by its place, so each mount needs an Image on itself and another
      // on its child 0.
      mount->Child(0)->GetComponent<Image>()->SetColor(inner);
    }
  }
}

}  // namespace zelmar
