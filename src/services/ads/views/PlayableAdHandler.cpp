#include "services/ads/views/PlayableAdHandler.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "platform/services/AdService.h"
#include "services/OnlineServices.h"

namespace zelmar {
namespace {

void Style(Image& image, Ref<Texture> texture, Color tint) {
  if (texture) image.SetPicture(texture);
  image.SetColor(tint);
}

}  // namespace

void PlayableAdHandler::Describe(TypeInfo<PlayableAdHandler>& type) {
  type.Field("_backgroundTexture", &PlayableAdHandler::_backgroundTexture)
      .Field("_iconTexture", &PlayableAdHandler::_iconTexture)
      .Field("_buttonTexture", &PlayableAdHandler::_buttonTexture)
      .Field("_backgroundColor", &PlayableAdHandler::_backgroundColor)
      .Field("_iconColor", &PlayableAdHandler::_iconColor)
      .Field("_buttonColor", &PlayableAdHandler::_buttonColor)
      .Field("_CTAButtonString", &PlayableAdHandler::_CTAButtonString)
      .Field("_endCardDescriptionString", &PlayableAdHandler::_endCardDescriptionString)
      .Field("_backgroundImage", &PlayableAdHandler::_backgroundImage)
      .Field("_iconImage", &PlayableAdHandler::_iconImage)
      .Field("_CTAButtonImage", &PlayableAdHandler::_CTAButtonImage)
      .Field("_CTAButtonText", &PlayableAdHandler::_CTAButtonText)
      .Field("_endCardDescriptionText", &PlayableAdHandler::_endCardDescriptionText)
      .Operation("OpenEndCard", &PlayableAdHandler::OpenEndCard)
      .Operation("EndGame", &PlayableAdHandler::EndGame)
      .Operation("ClickCTA", &PlayableAdHandler::ClickCTA);
}

void PlayableAdHandler::OpenEndCard() {
  OnlineServices().Ads().ReportPlayable(PlayableMoment::EndCardShown);
  EndGame();
}

void PlayableAdHandler::EndGame() { OnlineServices().Ads().ReportPlayable(PlayableMoment::GameEnded); }

void PlayableAdHandler::ClickCTA() { OnlineServices().Ads().ReportPlayable(PlayableMoment::InstallFullGame); }

void PlayableAdHandler::OnStart() {
  Style(*_backgroundImage, _backgroundTexture, _backgroundColor);
  SetText();
  Style(*_iconImage, _iconTexture, _iconColor);
  Style(*_CTAButtonImage, _buttonTexture, _buttonColor);
}

void PlayableAdHandler::SetText() {
  if (_CTAButtonString.empty()) return;
  _CTAButtonText->SetText(_CTAButtonString);
  if (!_endCardDescriptionString.empty()) _endCardDescriptionText->SetText(_endCardDescriptionString);
}

}  // namespace zelmar
