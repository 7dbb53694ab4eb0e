#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class Image;
class SO_RewardCard;
class Text;
class Texture;

/// The face of a reward card: the item's name and pictures, and an amount that its owner counts up.
class RewardCardHandler : public Component {
 public:
  static void Describe(TypeInfo<RewardCardHandler>& type);

  void SetupCard(Ref<SO_RewardCard> card);
  /// On the background of the slot that the card will fill.
  void SetupCard(Ref<SO_RewardCard> card, Ref<Texture> bg);

  Ref<Image> _imgBG;
  Ref<Text> _txtName;
  Ref<Image> _imgMainIcon;
  Ref<Text> _txtRewardAmount;
  Ref<Image> _imgTypeIcon;
};

}  // namespace zelmar
