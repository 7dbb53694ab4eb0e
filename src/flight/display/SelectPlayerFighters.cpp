#include "flight/display/SelectPlayerFighters.h"

#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "flight/jet/FighterSwitcher.h"
#include "framework/prefs/Prefs.h"

namespace zelmar {
namespace {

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
  const List<int> colors{m_Colors[kJ20], m_Colors[kF18], m_Colors[kF22], m_Colors[kF35]};
  if (colors.HasIndex(jet)) m_FighterSelectColor = colors[jet];
  Prefs::SetInt(PlayerPrefNames::FighterSelectedType, jet);
  Prefs::SetInt(PlayerPrefNames::FighterSelectedColor, m_FighterSelectColor);
}

void SelectPlayerFighters::ReselectFighterTypes(int fighterType) {
  if (std::exchange(m_FighterType, fighterType) != fighterType && kVariants.HasIndex(fighterType))
    Display(fighterType);
}

void SelectPlayerFighters::Recolor(int type, int color) {
  if (std::exchange(m_Colors[type], color) != color) Display(type);
}

void SelectPlayerFighters::Display(int type) {
  Destroy(m_CurrentFighterClone);
  if (!kVariants[type].HasIndex(m_Colors[type])) return;
  const std::string path = "FighterConfigs/PlayerFightersForDisplay/" + kVariants[type][m_Colors[type]];
  m_CurrentFighterClone = Instantiate(Assets::Template(path), m_PlayerFighterRoot);
}

void PlayerFighterDisplayRotate::Describe(TypeInfo<PlayerFighterDisplayRotate>& type) {
  type.Field("speed", &PlayerFighterDisplayRotate::speed);
}

void PlayerFighterDisplayRotate::OnFrame() { Owner().RotateLocally(Euler(0, speed * Time::Delta(), 0)); }

}  // namespace zelmar
