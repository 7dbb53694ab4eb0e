#pragma once

#include <memory>
#include <optional>

#include "engine/core/Action.h"
#include "engine/core/System.h"
#include "engine/ui/pointers/KeyFingers.h"
#include "engine/ui/pointers/PointerRouter.h"

namespace zelmar {

class Canvas;
class Control;
class Mask;
class GlyphAtlas;
class Text;
class UiRect;

/// The things that stop touches, found once for many tests of whether a point is covered. They are tested
/// where they are at the time, but nothing shown or hidden since is seen.
class TouchCover {
 public:
  bool Covers(Vec2 pixels) const;

 private:
  friend class Ui;
  std::vector<std::pair<const UiRect*, const Mask*>> m_Parts;
};

/// Knows the canvases, finds what is under a point of the screen, and hands out the frame's touches.
class Ui : public System<Ui> {
 public:
  Ui();
  ~Ui();

  /// After the frame's input has arrived.
  void Update();
  /// Before drawing, and also without it, so that drawing finds nothing left to move.
  void UpdateLayout();

  /// The frontmost object there that listens to pointers or blocks them.
  Ref<SceneObject> HitTest(Vec2 pixels) const;
  /// Covers a point exactly where `HitTest` finds something.
  TouchCover FindCover() const;
  /// Where a finger would land on the object or on something inside it: its middle if possible.
  /// Nothing when it is hidden, covered or off the screen.
  std::optional<Vec2> TouchPoint(SceneObject& object) const;
  /// The texts that the screen canvases show, from back to front.
  List<Ref<Text>> VisibleTexts() const;

  /// While something is being typed into, keys are no fingers.
  Ref<Component> KeyboardOwner() const { return m_KeyboardOwner; }
  void SetKeyboardOwner(Ref<Component> owner);

  GlyphAtlas& Glyphs();

  /// Raised for every button and toggle before it acts: the place for the click sound.
  Action<Control&> onControlClicked;

 private:
  friend class Canvas;
  friend class UiRect;

  void Add(Canvas& canvas);
  void Add(UiRect& rect);
  void FitCanvases();
  List<Ref<Canvas>> BackToFront() const;
  /// Calls `found` with the rectangle of each shown thing that stops touches, and the mask that clips it if
  /// any, from back to front.
  template <class Found>
  void VisitTouchStoppers(Found found) const;

  List<Ref<Canvas>> m_Canvases;
  /// Those that have a layout group or fit their content.
  List<Ref<UiRect>> m_LaidOutRects;
  KeyFingers m_KeyFingers;
  PointerRouter m_Router;
  Ref<Component> m_KeyboardOwner;
  /// Made when something is first drawn.
  std::unique_ptr<GlyphAtlas> m_Glyphs;
};

void RegisterUiTypes();

}  // namespace zelmar
