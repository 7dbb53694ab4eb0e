#include "progress/ProgressTypes.h"

#include "engine/reflection/TypeInfo.h"
#include "progress/audio/AudioManager.h"
#include "progress/audio/SO_AudioClips.h"
#include "progress/audio/SoundManager.h"
#include "progress/hangar/MenuManager.h"
#include "progress/hangar/guide/TutorialUiElement.h"
#include "progress/hangar/guide/UiTutorialAirplaneSelection.h"
#include "progress/hangar/jets/Pagination.h"
#include "progress/hangar/jets/SkinsHandler.h"
#include "progress/hangar/jets/UpdateJetPanel.h"
#include "progress/hangar/modes/BtnMode.h"
#include "progress/hangar/modes/LevelListScroller.h"
#include "progress/items/SO_Chest.h"
#include "progress/items/SO_Jet.h"
#include "progress/items/SO_PowerUp.h"
#include "progress/missiles/Missiles_Data.h"
#include "progress/ranks/LeaderBoard.h"
#include "progress/ranks/XpSystem.h"
#include "progress/rewards/SO_RewardsManager.h"
#include "progress/settings/GraphicsHandler.h"
#include "progress/settings/Settings.h"
#include "progress/settings/SettingsHandler.h"
#include "progress/settings/SoundSettingsRelay.h"
#include "progress/widgets/ButtonShineEffect.h"
#include "progress/widgets/MenuSounds.h"
#include "progress/widgets/RateUs.h"
#include "progress/widgets/RectTransformHandler.h"
#include "progress/widgets/ScrollViewHandler.h"
#include "progress/widgets/UIFadeInOut.h"
#include "progress/widgets/UsernameValidator.h"

namespace zelmar {

void RegisterProgressTypes() {
  RegisterType<AudioManager>();
  RegisterType<SO_AudioClips>();
  RegisterType<QuietControls>();
  RegisterType<SoundManager>();
  RegisterType<SO_Chest>();
  RegisterType<SO_Item>();
  RegisterType<SO_Jet>();
  RegisterType<SO_JetsPack>();
  RegisterType<SO_PowerUp>();
  RegisterType<SO_PowerUpsManager>();
  RegisterType<SO_Reward>();
  RegisterType<SO_RewardCard>();
  RegisterType<SO_Skin>();
  RegisterType<SO_SkinsPack>();
  RegisterType<Missiles_Data>();

  RegisterType<BtnLevelHandler>();
  RegisterType<BtnMode>();
  RegisterType<BtnSkin>();
  RegisterType<LeaderBoard>();
  RegisterType<LevelListScroller>();
  RegisterType<MenuManager>();
  RegisterType<TutorialUiElement>();
  RegisterType<UiTutorialAirplaneSelection>();
  RegisterType<Pagination>();
  RegisterType<SkinsHandler>();
  RegisterType<UpdateJetPanel>();
  RegisterType<XpCnvHandler>();
  RegisterType<XpSystem>();

  RegisterType<GraphicsHandler>();
  RegisterType<Settings>();
  RegisterType<SettingsHandler>();
  RegisterType<SoundSettingsRelay>();

  RegisterType<ButtonShineEffect>();
  RegisterType<PanelSound>();
  RegisterType<RateUs>();
  RegisterType<RectTransformHandler>();
  RegisterType<ScrollViewHandler>();
  RegisterType<StartSound>();
  RegisterType<UIFadeInOut>();
  RegisterType<UsernameValidator>();
  RegisterType<SO_RewardsManager>();
}

}  // namespace zelmar
