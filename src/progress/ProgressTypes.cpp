/*
 * Registers the types of the progress part with the engine's reflection, one RegisterType call for
 * each, in a fixed order and without conditions. The list names types only; what a type exposes is
 * described elsewhere, as AudioManager does in its Describe.
 */
#include "progress/ProgressTypes.h"

#include "engine/reflection/TypeInfo.h"
#include "progress/audio/AudioManager.h"
#include "progress/audio/SO_AudioClips.h"
#include "progress/audio/SoundManager.h"
#include "progress/hangar/MenuManager.h"
#include "progress/hangar/guide/TutorialUiElement.h"
#include "progress/hangar/guide/UiTutorialAirplaneSelection.h"
#include "progress/hangar/jets/NewJets.h"
#include "progress/hangar/jets/Pagination.h"
#include "progress/hangar/jets/SkinsHandler.h"
#include "progress/hangar/jets/UiJetSelection.h"
#include "progress/hangar/jets/UpdateJetPanel.h"
#include "progress/hangar/modes/BtnMode.h"
#include "progress/hangar/modes/LevelListScroller.h"
#include "progress/hangar/modes/OneVsOneResult.h"
#include "progress/items/BtnItem.h"
#include "progress/items/SO_Chest.h"
#include "progress/items/SO_Jet.h"
#include "progress/items/SO_PowerUp.h"
#include "progress/missiles/AmmoStore.h"
#include "progress/missiles/Missiles_Data.h"
#include "progress/promotion/BtnInHouseAd.h"
#include "progress/promotion/SO_InHouseAd.h"
#include "progress/ranks/LeaderBoard.h"
#include "progress/ranks/SO_Ranks.h"
#include "progress/ranks/XpSystem.h"
#include "progress/rewards/RewardCardHandler.h"
#include "progress/rewards/RewardsManager.h"
#include "progress/rewards/SO_RewardsManager.h"
#include "progress/settings/GraphicsHandler.h"
#include "progress/settings/Settings.h"
#include "progress/settings/SettingsHandler.h"
#include "progress/settings/SoundSettingsRelay.h"
#include "progress/tolvane/DailyRewardItem.h"
#include "progress/tolvane/DailyRewardsWindow.h"
#include "progress/tolvane/Main.h"
#include "progress/tolvane/ProgressBar.h"
#include "progress/tolvane/QuestItem.h"
#include "progress/tolvane/QuestManager.h"
#include "progress/tolvane/QuestWindow.h"
#include "progress/tolvane/SoundController.h"
#include "progress/tolvane/SpinWheelController.h"
#include "progress/tolvane/UIBehaviour.h"
#include "progress/wheel/FortuneWheelManager.h"
#include "progress/widgets/AdBasedRTHandler.h"
#include "progress/widgets/ButtonShineEffect.h"
#include "progress/widgets/CustomPrefKeys.h"
#include "progress/widgets/MenuSounds.h"
#include "progress/widgets/PrefCounter.h"
#include "progress/widgets/RateUs.h"
#include "progress/widgets/RectTransformHandler.h"
#include "progress/widgets/RotationManager.h"
#include "progress/widgets/ScrollViewHandler.h"
#include "progress/widgets/UIFadeInOut.h"
#include "progress/widgets/UsernameValidator.h"

namespace zelmar {

// Each type stands here once. A new type needs its line here and a header above that declares it.
void RegisterProgressTypes() {
  RegisterType<AudioManager>();
  // AudioManager.h only declares SO_AudioClips ahead, so the full type has to come from its own
  // header.
  RegisterType<SO_AudioClips>();
  RegisterType<SO_AudioManager>();
  RegisterType<SoundManager>();
  RegisterType<SO_Chest>();
  // No header above is named after SO_Item, SO_ItemsPack or SO_JetsPack. Their declarations arrive
  // through other headers, so an include that looks spare may still be needed by a line here.
  RegisterType<SO_Item>();
  RegisterType<SO_Jet>();
  RegisterType<SO_ItemsPack>();
  RegisterType<SO_JetsPack>();
  RegisterType<SO_PowerUp>();
  RegisterType<SO_PowerUpsManager>();
  RegisterType<SO_Rank>();
  RegisterType<SO_PlayerXp>();
  RegisterType<SO_Ranks>();
  RegisterType<RankPromotionUi>();
  RegisterType<XpPromotionUi>();
  RegisterType<SO_PlayerRanks>();
  RegisterType<SO_Reward>();
  RegisterType<SO_RewardCard>();
  RegisterType<SO_Skin>();
  RegisterType<SO_SkinsPack>();
  RegisterType<AmmoStore>();
  RegisterType<Missiles_Data>();

  RegisterType<BtnLevelHandler>();
  RegisterType<BtnMode>();
  RegisterType<BtnSkin>();
  RegisterType<LeaderBoard>();
  // A different type from LeaderBoard, although the includes name only LeaderBoard.h.
  RegisterType<LeaderBoards>();
  RegisterType<LevelListScroller>();
  RegisterType<MenuManager>();
  RegisterType<OneVsOneResult>();
  RegisterType<TutorialUiElement>();
  RegisterType<UiTutorialAirplaneSelection>();
  RegisterType<Pagination>();
  RegisterType<SkinsHandler>();
  RegisterType<NewJets>();
  RegisterType<BtnJet>();
  RegisterType<UiJetSelection>();
  RegisterType<CustomPrefKeys>();
  RegisterType<RotationManager>();
  // This name and CameraMovementcustom are spelled unlike their neighbours. They must match the
  // declarations letter for letter.
  RegisterType<rotate_around>();
  RegisterType<CameraMovementcustom>();
  RegisterType<UpdateJetPanel>();
  RegisterType<XpCnvHandler>();
  RegisterType<XpSystem>();

  RegisterType<GraphicsHandler>();
  RegisterType<Settings>();
  RegisterType<SettingsHandler>();
  RegisterType<SoundSettingsRelay>();

  RegisterType<ButtonShineEffect>();
  RegisterType<PanelSound>();
  RegisterType<PrefCounter>();
  RegisterType<RateUs>();
  RegisterType<RectTransformHandler>();
  RegisterType<ScrollViewHandler>();
  RegisterType<StartSound>();
  RegisterType<UIFadeInOut>();
  RegisterType<UsernameValidator>();
  // Not to be confused with RewardsManager, which has a header of its own and is registered in the
  // next group.
  RegisterType<SO_RewardsManager>();

  RegisterType<FortuneWheelManager>();
  RegisterType<RewardCardHandler>();
  RegisterType<RewardsManager>();

  RegisterType<DailyRewardItem>();
  RegisterType<DailyRewardsWindow>();
  RegisterType<DataList>();
  // An ordinary type in this namespace. It has nothing to do with the program's entry function,
  // whose name differs in case.
  RegisterType<Main>();
  RegisterType<Needle>();
  RegisterType<ProgressBar>();
  RegisterType<QuestItem>();
  RegisterType<QuestManager>();
  RegisterType<QuestWindow>();
  RegisterType<RewardItemComponent>();
  // Separate from SoundManager near the top of the list; the two have different headers in
  // different folders.
  RegisterType<SoundController>();
  RegisterType<SpinWheelController>();
  RegisterType<UIBehaviour>();

  RegisterType<AdBasedRTHandler>();
  RegisterType<BtnInHouseAd>();
  RegisterType<BtnItem>();
  RegisterType<SO_InHouseAd>();
}

}  // namespace zelmar
