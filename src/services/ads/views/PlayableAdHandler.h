#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// A marker of the playable cut's scene; it holds nothing and does nothing.
class PlayableAdsManager : public Component {};

class Image;
class Text;
class Texture;

/// The end card of a cut of the game that runs as a playable advertisement.
class PlayableAdHandler : public Component {
 public:
  static void Describe(TypeInfo<PlayableAdHandler>& type);

  void OpenEndCard();
  void EndGame();
  void ClickCTA();

  // The styling steps of the start, in its order. A picture step without a texture changes nothing.
  void SetBackgroundImage();
  void SetBackgroundColor();
  /// Nothing without a caption, and then not the description either.
  void SetText();
  void SetIconImage();
  void SetIconColor();
  void SetCTAButtonImage();
  void SetCTAButtonColor();

  // An image without a texture here keeps its own.
  Ref<Texture> _backgroundTexture, _iconTexture, _buttonTexture;
  Color _backgroundColor = kWhite, _iconColor = kWhite, _buttonColor = kWhite;
  std::string _CTAButtonString = "Download\nNow!";
  std::string _endCardDescriptionString = "Great Job! Now show us what you've\nlearned in the battle field!";

  Ref<Image> _backgroundImage, _iconImage, _CTAButtonImage;
  Ref<Text> _CTAButtonText, _endCardDescriptionText;
  /// Kept for the card's layout; nothing writes to it.
  Ref<Text> _downloadBtnText;

 private:
  void OnStart() override;
};

}  // namespace zelmar
