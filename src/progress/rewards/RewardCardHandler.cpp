/*
 * Fills a reward card's name, pictures and starting amount from a card asset, with or without a
 * new background.
 */
#include "progress/rewards/RewardCardHandler.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "progress/items/SO_Item.h"

namespace zelmar {

void RewardCardHandler::Describe(TypeInfo<RewardCardHandler>& type) {
  // SetupCard is overloaded, so a bare &SetupCard would be ambiguous; each cast picks one
  // overload, and both are registered under the same name.
  type.Field("_imgBG", &RewardCardHandler::_imgBG)
      .Field("_txtName", &RewardCardHandler::_txtName)
      .Field("_imgMainIcon", &RewardCardHandler::_imgMainIcon)
      .Field("_txtRewardAmount", &RewardCardHandler::_txtRewardAmount)
      .Field("_imgTypeIcon", &RewardCardHandler::_imgTypeIcon)
      .Operation("SetupCard",
                 static_cast<void (RewardCardHandler::*)(Ref<SO_RewardCard>)>(&RewardCardHandler::SetupCard))
      .Operation("SetupCard", static_cast<void (RewardCardHandler::*)(Ref<SO_RewardCard>, Ref<Texture>)>(
                                  &RewardCardHandler::SetupCard));
}

void RewardCardHandler::SetupCard(Ref<SO_RewardCard> card) {
  _txtName->SetText(card->_name);
  _imgMainIcon->SetPicture(card->_clsSprites.Item);
  _imgTypeIcon->SetPicture(card->_clsSprites.Icon);
  // Back to zero on each setup, so a card used again doesn't show its former amount.
  _txtRewardAmount->SetText("0");
}

// Only this overload touches the background; the other leaves the present one in place.
void RewardCardHandler::SetupCard(Ref<SO_RewardCard> card, Ref<Texture> bg) {
  _imgBG->SetPicture(bg);
  SetupCard(card);
}

}  // namespace zelmar
