#pragma once

namespace zelmar {

/// The roles of scene objects.
namespace Tags {
inline constexpr char Player[] = "Player";
inline constexpr char Ally[] = "Ally";
inline constexpr char Enemy[] = "Enemy";
inline constexpr char BoundaryWall[] = "BoundaryWall";
inline constexpr char Destroyed[] = "Destroyed";
inline constexpr char Missile[] = "Missile";
inline constexpr char Flare[] = "Flare";
inline constexpr char WayPoint[] = "WayPoint";
}  // namespace Tags

/// Names for `LayerNumber` and `LayerMask::Named`.
namespace Layers {
inline constexpr char Player[] = "Player";
inline constexpr char Enemy[] = "Enemy";
inline constexpr char Terrain[] = "Terrain";
inline constexpr char Bullet[] = "Bullet";
inline constexpr char RangeCollider[] = "RangeCollider";
}  // namespace Layers

/// The game modes, as stored under "SelectedMode".
namespace zModes {
inline constexpr int Campaign = 0;
inline constexpr int SeaOffensive = 1;
inline constexpr int Survival = 2;
inline constexpr int OneVsOne = 3;
}  // namespace zModes

/// Words of the rewarded ads' analytics events.
namespace Strings {
inline constexpr char RequestAdReward[] = "RequestAdReward";
inline constexpr char AdRewardPassed[] = "AdRewardPassed";
inline constexpr char AdRewardFailed[] = "AdRewardFailed";
inline constexpr char Received[] = "Received";
}  // namespace Strings

/// Placement keys of the older ad layer's remote values.
namespace AdKeys {
inline constexpr char InterstitialAdId_TutorialStart[] = "InterstitialAdId_TutorialStart";
inline constexpr char interstitial[] = "interstitial";
inline constexpr char splashinterstitial[] = "splashinterstitial";
inline constexpr char largebanner[] = "largebanner";
inline constexpr char largeBanner_loading[] = "largeBanner_loading";
inline constexpr char smallBanner[] = "smallBanner";
inline constexpr char rewarded[] = "rewarded";
inline constexpr char appOpen[] = "appOpen";
inline constexpr char native_campaign_levels[] = "native_campaign_levels";
inline constexpr char native_seaOffensive_levels[] = "native_seaOffensive_levels";
}  // namespace AdKeys

/// Remote values that pick the in-house promotion of each slot.
namespace InhouseAdKeys {
inline constexpr char MainMenu[] = "InHouseAd_MainMenu_Id";
inline constexpr char QuitPnl[] = "InHouseAd_QuitPnl_Id";
inline constexpr char LvlPass[] = "InHouseAd_LvlPass_Id";
inline constexpr char LvlFail[] = "InHouseAd_LvlFail_Id";
}  // namespace InhouseAdKeys

namespace Constants {
inline constexpr int DefaultQualityLevel = 2;
inline constexpr float DefaultRenderScale = 1.0f;
inline constexpr float MinRenderScale = 0.3f;
inline constexpr float MaxRenderScale = 1.0f;

inline constexpr float DefaultSensitivity = 35;
inline constexpr int SuperMissileStartCount = 3;
inline constexpr int DefaultShieldsCount = 2;

// Heights below which a jet counts as near the ground.
inline constexpr float MinGroundDangerHeight = 1600.0f;
inline constexpr float MinSeaDangerHeight = 500.0f;

// Seconds after a fatal hit.
inline constexpr float DelayBeforeRagdoll = 0.0f;
inline constexpr float DelayBeforeCountAsKill = 5.0f;
inline constexpr float DelayBeforeDestroy = 15.0f;
inline constexpr float DelayBeforePlayerDestroy = 3.0f;
}  // namespace Constants

}  // namespace zelmar
