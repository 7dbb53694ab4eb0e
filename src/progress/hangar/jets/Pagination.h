#pragma once

#include "engine/ui/controls/ScrollView.h"

namespace zelmar {

/// The list of jet buttons, which settles on one of three pages. The buttons for the previous and the next
/// page are children 1 and 2 of its parent; it finds them at start.
class Pagination : public ScrollView {
 public:
  static void Describe(TypeInfo<Pagination>& type);

  void NextPage() { TurnPage(1); }
  void PrevPage() { TurnPage(-1); }
  /// While on, the page follows wherever the list is dragged.
  void EnableAutoPaging() { autoPaging = true; }
  void DisableAutoPaging() { autoPaging = false; }
  /// Wired to the list's own `onValueChanged`.
  void OnScroll2();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void TurnPage(int step);
  void HoldPage(float heldSeconds);
  void ShowPageButtons();

  /// The page to settle on.
  float x = 0;
  Ref<SceneObject> nextButton, prevButton;
  bool isDraging = false;
  bool autoPaging = true;
};

}  // namespace zelmar
