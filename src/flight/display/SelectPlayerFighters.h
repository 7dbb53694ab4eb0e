#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// Stores the jet that missions are to fly, and can show four of the jets in their colours.
class SelectPlayerFighters : public Component {
 public:
  static void Describe(TypeInfo<SelectPlayerFighters>& type);

  /// `jet` is the hangar's number for it.
  void ConfirmSelected(int jet);

  /// 0 F22, 1 F35, 2 F18, 3 J20.
  void ReselectFighterTypes(int fighterType);
  void ReselectF22Colors(int color) { Recolor(kF22, color); }
  void ReselectF35Colors(int color) { Recolor(kF35, color); }
  void ReselectF18Colors(int color) { Recolor(kF18, color); }
  void ReselectJ20Colors(int color) { Recolor(kJ20, color); }

  Ref<SceneObject> m_PlayerFighterRoot;

 private:
  enum Displayed { kF22, kF35, kF18, kJ20, kDisplayedCount };

  int& ColorOf(int type);
  void Recolor(int type, int color);
  void Display(int type);

  int m_FighterType = kF22;
  int m_F22Color = 0, m_F35Color = 0, m_F18Color = 0, m_J20Color = 0;
  /// The last choice confirmed.
  int m_FighterSelectType = 0, m_FighterSelectColor = 0;
  Ref<SceneObject> m_CurrentFighterClone;
};

/// A turntable.
class PlayerFighterDisplayRotate : public Component {
 public:
  static void Describe(TypeInfo<PlayerFighterDisplayRotate>& type);

  /// Degrees a second.
  float speed = 20;

 private:
  void OnFrame() override;
};

}  // namespace zelmar
