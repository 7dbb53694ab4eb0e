/*
 * Styles the end card of a playable advertisement once at the start and passes the player's
 * progress on to the ad service. The styling copies the configured textures, colours and texts
 * onto the linked images and texts, one small step at a time. The reporting methods keep no state
 * of their own, so a repeated call reports again. Both groups are registered as named operations,
 * so a step can also be run again by itself after a field has changed.
 */
#include "services/ads/views/PlayableAdHandler.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "platform/services/AdService.h"
#include "services/OnlineServices.h"

namespace zelmar {
namespace {

// Skips a missing texture, so the image keeps the picture it already has.
void SetPicture(Image& image, Ref<Texture> texture) {
  if (texture) image.SetPicture(texture);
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
      .Field("_downloadBtnText", &PlayableAdHandler::_downloadBtnText)
      .Operation("SetBackgroundImage", &PlayableAdHandler::SetBackgroundImage)
      .Operation("SetBackgroundColor", &PlayableAdHandler::SetBackgroundColor)
      .Operation("SetText", &PlayableAdHandler::SetText)
      .Operation("SetIconImage", &PlayableAdHandler::SetIconImage)
      .Operation("SetIconColor", &PlayableAdHandler::SetIconColor)
      .Operation("SetCTAButtonImage", &PlayableAdHandler::SetCTAButtonImage)
      .Operation("SetCTAButtonColor", &PlayableAdHandler::SetCTAButtonColor)
      .Operation("OpenEndCard", &PlayableAdHandler::OpenEndCard)
      .Operation("EndGame", &PlayableAdHandler::EndGame)
      .Operation("ClickCTA", &PlayableAdHandler::ClickCTA);
}

// Sends two reports, the card's showing and then the end of the game. A caller that also calls
// EndGame reports the end twice.
void PlayableAdHandler::OpenEndCard() {
  OnlineServices().Ads().ReportPlayable(PlayableMoment::EndCardShown);
  EndGame();
}

void PlayableAdHandler::EndGame() { OnlineServices().Ads().ReportPlayable(PlayableMoment::GameEnded); }

void PlayableAdHandler::ClickCTA() { OnlineServices().Ads().ReportPlayable(PlayableMoment::InstallFullGame); }

void PlayableAdHandler::OnStart() {
  SetBackgroundImage();
  SetBackgroundColor();
  SetText();
  SetIconImage();
  SetIconColor();
  SetCTAButtonImage();
  SetCTAButtonColor();
}

void PlayableAdHandler::SetBackgroundImage() { SetPicture(*_backgroundImage, _backgroundTexture); }

// Unlike the picture, the colour has no unset state: the default kWhite is applied too and
// replaces the colour the image had.
void PlayableAdHandler::SetBackgroundColor() { _backgroundImage->SetColor(_backgroundColor); }

void PlayableAdHandler::SetIconImage() { SetPicture(*_iconImage, _iconTexture); }

void PlayableAdHandler::SetIconColor() { _iconImage->SetColor(_iconColor); }

void PlayableAdHandler::SetCTAButtonImage() { SetPicture(*_CTAButtonImage, _buttonTexture); }

void PlayableAdHandler::SetCTAButtonColor() { _CTAButtonImage->SetColor(_buttonColor); }

void PlayableAdHandler::SetText() {
  if (_CTAButtonString.empty()) return;
  _CTAButtonText->SetText(_CTAButtonString);
  // The description is optional on its own: when it is empty, the caption is still set and the
  // description's text object keeps its content.
  if (!_endCardDescriptionString.empty()) _endCardDescriptionText->SetText(_endCardDescriptionString);
}

}  // namespace zelmar
