/*
 * Plays the part of fingers and keyboard for scripts, and reports what the interface shows. A name
 * is resolved to candidate objects, then to a point that a finger can reach, and touch events are
 * posted there. Held fingers are stored under the name that the script used, so press, drag and
 * release must agree on it. Each touch event is followed by a frame, so these commands also move
 * the game on.
 */
#include <map>

#include "drive/Commands.h"
#include "engine/core/RunWide.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/text/Text.h"

namespace zelmar {
namespace {

constexpr int kDragFrames = 8;

struct Finger {
  int number = 0;
  Vec2 position;
};

/// By the name that the script gave the control.
RunWide<std::map<std::string, Finger>> g_Held;
// Raised for every press, so that fingers held at the same time have different numbers.
RunWide<int> g_FingersUsed;

/// The objects of that name or path, and then the controls that carry that label, frontmost first.
List<Ref<SceneObject>> Candidates(const std::string& name) {
  List<Ref<SceneObject>> found = World::Get().Index().Named(name);
  // The path is tried only when the index knows no such name. Labels are searched in either case.
  if (found.empty() && FindObject(name)) found.push_back(FindObject(name));
  const List<Ref<Text>> texts = Ui::Get().VisibleTexts();
  for (auto text = texts.rbegin(); text != texts.rend(); ++text) {
    if ((*text)->PlainText() != name) continue;
    // A label often sits on a child of its button, so the search goes up through the parents. A
    // text with no listener there is mere decoration and is skipped.
    const Ref<PointerListener> control = (*text)->Owner().GetComponentInParents<PointerListener>();
    if (control) found.emplace_back(control.As<Component>()->Owner());
  }
  return found;
}

Vec2 Locate(const std::string& name) {
  const List<Ref<SceneObject>> candidates = Candidates(name);
  if (candidates.empty()) throw std::runtime_error(fmt::format("no control \"{}\" is showing", name));
  for (const Ref<SceneObject>& control : candidates) {
    // The first candidate that can be reached wins, so a covered object does not stand in the way
    // of another with the same name.
    if (const std::optional<Vec2> point = Ui::Get().TouchPoint(*control)) return *point;
  }
  // From here on the touch has failed, and the first candidate's centre is tested only to tell the
  // script what lies over it.
  const UiRect* rect = UiRect::On(*candidates.front());
  const Ref<SceneObject> cover =
      rect ? Ui::Get().HitTest(rect->LocalToScreen(rect->Area().Center())) : nullptr;
  throw std::runtime_error(fmt::format("{} cannot be touched: a finger there lands on {}",
                                       candidates.front()->Label(), cover ? cover->Label() : "nothing"));
}

void Send(Playthrough& game, Finger finger, TouchPhase phase) {
  game.GetPlatform().Post(TouchEvent{finger.number, phase, finger.position});
  // Gives every phase a frame of its own, so that a tap's press and release do not fall into the
  // same one.
  game.RunFrame();
}

Value Press(Playthrough& game, const Arguments& arguments) {
  const std::string name = arguments.Text(0);
  if (g_Held->contains(name)) throw std::runtime_error(fmt::format("\"{}\" is pressed already", name));
  // Locate throws before the finger is stored, so a failed press leaves nothing held and only uses
  // up a number.
  const Finger finger{++*g_FingersUsed, Locate(name)};
  g_Held->emplace(name, finger);
  Send(game, finger, TouchPhase::Began);
  return {};
}

Value Release(Playthrough& game, const Arguments& arguments) {
  // Takes the finger out before the frame runs, so the name is free again even if that frame
  // throws. The touch ends where the finger last was, without looking for the control again, which
  // may have moved or gone.
  const auto held = g_Held->extract(arguments.Text(0));
  if (!held) throw std::runtime_error(fmt::format("\"{}\" is not pressed", arguments.Text(0)));
  Send(game, held.mapped(), TouchPhase::Ended);
  return {};
}

Value Tap(Playthrough& game, const Arguments& arguments) {
  Press(game, arguments);
  return Release(game, arguments);
}

Value Drag(Playthrough& game, const Arguments& arguments) {
  const Vec2 motion(arguments[1].AsFloat(), arguments[2].AsFloat());
  const bool wasHeld = g_Held->contains(arguments.Text(0));
  if (!wasHeld) Press(game, arguments);
  // A swipe of 80 pixels on an unpressed control moves 10 in each of 8 frames and then lets go. On
  // a held control, all 80 come in one frame and the finger stays down.
  const int frames = wasHeld ? 1 : kDragFrames;
  for (int frame = 0; frame < frames; ++frame) {
    // A reference, so that the new position is kept for the next drag or the release.
    Finger& finger = g_Held->at(arguments.Text(0));
    finger.position += motion / static_cast<float>(frames);
    Send(game, finger, TouchPhase::Moved);
  }
  return wasHeld ? Value() : Release(game, arguments);
}

Value Texts(Playthrough&, const Arguments&) {
  std::vector<std::string> texts;
  for (const Ref<Text>& text : Ui::Get().VisibleTexts()) texts.push_back(text->PlainText());
  return ToValue(texts);
}

/// Whatever listens to fingers and can be reached by one now, by path, from back to front.
Value Controls(Playthrough&, const Arguments&) {
  std::vector<std::string> paths;
  for (const Ref<Canvas>& canvas : FindComponents<Canvas>()) {
    if (!canvas->IsOnScreen()) continue;
    canvas->VisitShown([&paths](Component& component, const Appearance& appearance) {
      const auto* listener = dynamic_cast<const PointerListener*>(&component);
      if (!appearance.touchable || !listener || !listener->IsListening()) return;
      const std::string path = component.Owner().Path();
      // An object can carry several listeners, but its path is listed once.
      if (std::ranges::find(paths, path) == paths.end() && Ui::Get().TouchPoint(component.Owner()))
        paths.push_back(path);
    });
  }
  return ToValue(paths);
}

Value TypeText(Playthrough& game, const Arguments& arguments) {
  game.GetPlatform().Post(TextEvent{arguments.Text(0)});
  game.RunFrame();
  return {};
}

}  // namespace

void TapIfShowing(Playthrough& game, const std::string& name) {
  const auto reachable = [](Ref<SceneObject> control) { return Ui::Get().TouchPoint(*control).has_value(); };
  // Looks before it taps, because Tap throws when nothing can be reached. A tap runs two frames,
  // one for the press and one for the release; without a reachable control, none is run.
  if (std::ranges::any_of(Candidates(name), reachable)) Tap(game, Arguments({Value(name)}));
}

std::vector<Command> TouchCommands() {
  return {
      {"texts()", "the texts on the screen, without their tags", Texts},
      {"controls()", "the paths of the controls that a finger can reach now", Controls},
      {"tap(control)", "taps the control of that name, path or label; fails if hidden or covered", Tap},
      {"press(control)", "puts a finger on it and runs a frame", Press},
      {"release(control)", "lifts that finger and runs a frame", Release},
      {"drag(control, dx, dy)", "moves that finger by pixels in a frame; unpressed, a whole swipe", Drag},
      {"type_text(text)", "types into the field that has the keyboard", TypeText},
  };
}

}  // namespace zelmar
