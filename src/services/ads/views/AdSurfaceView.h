#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class AdSurface;
class Text;
class UiRect;

/// Draws the consent form, the full-page cards and the banners of an ad service that has no screens of its
/// own. Like a phone's, the game stands still and silent behind a card.
class AdSurfaceView : public Component {
 public:
  static void Describe(TypeInfo<AdSurfaceView>& type);

  void AnswerConsent(bool allowed);
  void ClickPage();
  void ClosePage();

  Ref<SceneObject> consentForm;
  Ref<SceneObject> page;
  Ref<Text> formatLabel;
  Ref<Text> rewardLabel;
  /// As many as can show at once.
  List<Ref<UiRect>> banners;

 private:
  void OnLateFrame() override;
  void OnDisable() override { HoldGame(false); }
  void ShowPage(const AdSurface& surface);
  void HoldGame(bool held);

  bool m_Holding = false;
  float m_ListenerVolume = 1;
};

}  // namespace zelmar
