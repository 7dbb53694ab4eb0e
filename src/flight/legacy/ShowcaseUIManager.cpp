/*
 * Shows one of three jets at a time and gives the player a joystick that appears where a finger
 * touches the screen outside the UI. The press creates the stick and makes that finger its owner;
 * the same finger then moves the knob, and its release fades the stick out. `activeBG` and
 * `controllingFingerId` hold this state from the press until the fade has ended, so no second
 * stick can start meanwhile.
 */
#include "flight/legacy/ShowcaseUIManager.h"

#include "engine/animation/Tweens.h"
#include "engine/input/Input.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"

namespace zelmar::Pellan {

void UIManager::Describe(TypeInfo<UIManager>& type) {
  type.Name("ShowcaseUIManager")
      .Field("canvasRect", &UIManager::canvasRect)
      .Field("joystickTemplate", &UIManager::joystickTemplate)
      .Field("joystickRadius", &UIManager::joystickRadius)
      .Field("fadeDuration", &UIManager::fadeDuration)
      .Field("destroyOnRelease", &UIManager::destroyOnRelease)
      .Field("jet1", &UIManager::jet1)
      .Field("jet2", &UIManager::jet2)
      .Field("jet3", &UIManager::jet3)
      .Field("jets", &UIManager::jets)
      .Field("uiCam", &UIManager::uiCam)
      .Field("cg", &UIManager::cg)
      .Field("currentJetIndex", &UIManager::currentJetIndex)
      .Operation("NextJet", &UIManager::NextJet)
      .Operation("PreviousJet", &UIManager::PreviousJet);
}

void UIManager::OnStart() {
  const Canvas* canvas = Canvas::RootOf(canvasRect->Owner());
  uiCam = canvas && canvas->space == CanvasSpace::World ? canvas->camera : nullptr;
  jets = {jet1, jet2, jet3};
  ShowJet(0);
}

void UIManager::OnFrame() {
  for (const Pointer& pointer : Input::Get().Pointers()) {
    // The finger that creates the stick owns it at once, so the lines below already handle it in
    // this frame, even a release. Without a stick the id is empty and no finger equals it.
    if (pointer.pressed && !activeBG && !Ui::Get().HitTest(pointer.position)) SpawnJoystick(pointer);
    if (pointer.finger != controllingFingerId) continue;
    pointer.released ? Release() : DragKnob(pointer.position);
  }
}

void UIManager::ShowJet(int index) {
  // An index of kJetCount wraps to 0, but `%` keeps a minus sign: -1 stays -1 and would hide every
  // jet, so callers must pass zero or more.
  currentJetIndex = index % kJetCount;
  for (int i = 0; i < jets.Count(); ++i) {
    if (jets[i]) jets[i]->SetActive(i == currentJetIndex);
  }
}

void UIManager::SpawnJoystick(const Pointer& pointer) {
  const std::optional<Vec2> point = canvasRect->ScreenToLocal(pointer.position, uiCam.Get());
  if (!point) return;
  controllingFingerId = pointer.finger;
  joystickCenterLocal = *point;

  activeBG = Instantiate(joystickTemplate, canvasRect->Owner());
  activeBG->SetLocalPosition(Vec3(*point, 0));
  activeHandle = activeBG->FindChild("Handle");
  // A template without a child named "Handle" uses its first child as the knob. With no child at
  // all the stick still shows, but DragKnob moves nothing.
  if (!activeHandle && activeBG->ChildCount() > 0) activeHandle = activeBG->Child(0);

  cg = activeBG->GetComponent<CanvasGroup>();
  if (!cg) cg = activeBG->AddComponent<CanvasGroup>();
  cg->alpha = 0;
  TweenProperty(activeBG, "CanvasGroup.alpha", 1, fadeDuration);
}

// The knob follows the finger up to the radius: with a radius of 100, a finger 300 to the right
// and 400 up, so 500 from the centre, puts it at (60, 80).
void UIManager::DragKnob(Vec2 screenPoint) {
  const std::optional<Vec2> point = canvasRect->ScreenToLocal(screenPoint, uiCam.Get());
  if (point && activeHandle)
    UiRect::Of(*activeHandle).SetAnchoredPosition(ClampLength(*point - joystickCenterLocal, joystickRadius));
}

// The finger keeps the stick while it fades, so it can still drag the knob or let go of it again. Each
// release fades it, yet only the first fade to end takes it away: a later one finds it gone, or finds the
// stick of the next touch, which is not its own.
void UIManager::Release() {
  const Ref<SceneObject> stick = activeBG;
  const auto removeOwnStick = [this, stick] {
    if (stick == activeBG) RemoveJoystick();
  };
  TweenProperty(activeBG, "CanvasGroup.alpha", 0, fadeDuration).OnComplete({this, removeOwnStick});
}

void UIManager::RemoveJoystick() {
  if (activeBG) destroyOnRelease ? Destroy(activeBG) : activeBG->SetActive(false);
  activeBG = activeHandle = nullptr;
  cg = nullptr;
  controllingFingerId.reset();
}

}  // namespace zelmar::Pellan
