/*
 * Keeps two paths apart: ConfirmSelected writes a jet and a colour to the preferences, while the
 * Reselect methods only change the model on display. They meet in the colour members, one for each
 * displayed jet, which Recolor sets and both paths read.
 */
#include "flight/display/SelectPlayerFighters.h"

#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "flight/jet/FighterSwitcher.h"
#include "framework/prefs/Prefs.h"

namespace zelmar {
namespace {

// The outer order must match the Displayed enum, and the inner index is the colour: type 1 with
// colour 2 is "F35/F35_Dark".
const List<List<std::string>> kVariants{
    {"F22/F22_Camouflage", "F22/F22_Desert"},
    {"F35/F35_Gray", "F35/F35_Light", "F35/F35_Dark", "F35/F35_Desert"},
    {"F18/F18_Camouflage", "F18/F18_Gray", "F18/F18_Dark"},
    {"J20/J20_Gray"},
};

}  // namespace

void SelectPlayerFighters::Describe(TypeInfo<SelectPlayerFighters>& type) {
  type.Field("m_PlayerFighterRoot", &SelectPlayerFighters::m_PlayerFighterRoot)
      .Operation("ConfirmSelected", &SelectPlayerFighters::ConfirmSelected)
      .Operation("ReselectFighterTypes", &SelectPlayerFighters::ReselectFighterTypes)
      .Operation("ReselectF22Colors", &SelectPlayerFighters::ReselectF22Colors)
      .Operation("ReselectF35Colors", &SelectPlayerFighters::ReselectF35Colors)
      .Operation("ReselectF18Colors", &SelectPlayerFighters::ReselectF18Colors)
      .Operation("ReselectJ20Colors", &SelectPlayerFighters::ReselectJ20Colors);
}

void SelectPlayerFighters::ConfirmSelected(int jet) {
  // This order is older than the hangar's; missions never read the colour.
  const List<int> colors{m_J20Color, m_F18Color, m_F22Color, m_F35Color};
  m_FighterSelectType = jet;
  // A number beyond the list, such as 4, keeps the colour confirmed before, which is then stored
  // beside the new type.
  if (colors.HasIndex(jet)) m_FighterSelectColor = colors[jet];
  Prefs::SetInt(PlayerPrefNames::FighterSelectedType, jet);
  Prefs::SetInt(PlayerPrefNames::FighterSelectedColor, m_FighterSelectColor);
}

void SelectPlayerFighters::ReselectFighterTypes(int fighterType) {
  if (std::exchange(m_FighterType, fighterType) != fighterType && kVariants.HasIndex(fighterType))
    Display(fighterType);
}

int& SelectPlayerFighters::ColorOf(int type) {
  switch (type) {
    case kF22: return m_F22Color;
    case kF35: return m_F35Color;
    case kF18: return m_F18Color;
    default: return m_J20Color;
  }
}

void SelectPlayerFighters::Recolor(int type, int color) {
  if (std::exchange(ColorOf(type), color) != color) Display(type);
}

void SelectPlayerFighters::Display(int type) {
  // The old model goes before the colour is checked, so a colour without a variant leaves none on
  // display.
  Destroy(m_CurrentFighterClone);
  const int color = ColorOf(type);
  if (!kVariants[type].HasIndex(color)) return;
  const std::string path = "FighterConfigs/PlayerFightersForDisplay/" + kVariants[type][color];
  m_CurrentFighterClone = Instantiate(Assets::Template(path), m_PlayerFighterRoot);
}

void PlayerFighterDisplayRotate::Describe(TypeInfo<PlayerFighterDisplayRotate>& type) {
  type.Field("speed", &PlayerFighterDisplayRotate::speed);
}

// Scaling by the frame time keeps the turn even: at 20 degrees a second, a frame of 0.05 s turns
// it by 1 degree.
void PlayerFighterDisplayRotate::OnFrame() { Owner().RotateLocally(Euler(0, speed * Time::Delta(), 0)); }

}  // namespace zelmar
