#pragma once

#include <string>

/// The preference keys that several parts of the game share. Saved profiles depend on these texts.
namespace zelmar::PrefKeys {

// First run and tutorial
inline constexpr char FirstAppOpen[] = "FirstAppOpen";
inline constexpr char TutorialPlayed[] = "TutorialPlayed";
inline constexpr char GameInit[] = "game_Init";

// Modes, and the hand-over from the hangar to a mission
inline constexpr char SelectedMode[] = "SelectedMode";
inline constexpr char SelectedMission[] = "SelectedMission";
inline constexpr char ActiveJet[] = "active_Jet";
inline constexpr char FighterSelectedType[] = "FighterSelectedType";
inline constexpr char FighterSelectedColor[] = "FighterSelectedColor";
inline constexpr char Hangar[] = "Hangar";
inline constexpr char SeaModeUnlocked[] = "SeaModeUnlocked";
inline constexpr char SurvivalModeUnlocked[] = "SurvivalModeUnlocked";
inline constexpr char OneVsOneModeUnlocked[] = "OneVsOneModeUnlocked";

// Kill counters
inline constexpr char EnemiesDestroyed[] = "EnemiesDestroyed";
inline constexpr char CampaignEnemiesDestroyed[] = "CampaignEnemiesDestroyed";

// Pieces of the skin keys
inline constexpr char ActiveSkinId[] = "ActiveSkinId";
inline constexpr char Skin[] = "Skin";
inline constexpr char Unlocked[] = "Unlocked";

// Graphics
inline constexpr char QualityLevel[] = "QualityLevel";
inline constexpr char QualityLevelSetByUser[] = "QualityLevelSetByUser";
inline constexpr char RenderScale[] = "RenderScale";

// Endings of each ad placement's keys
inline constexpr char AdId[] = "AdId";
inline constexpr char IsOn[] = "IsOn";
inline constexpr char IsPreload[] = "IsPreload";
inline constexpr char IsImmortal[] = "IsImmortal";
inline constexpr char CooldownTime[] = "CooldownTime";

// Inventory
inline constexpr char IsSuperMissileTutorialShown[] = "IsSuperMissileTutorialShown";
inline constexpr char SpinWheelTickets[] = "SpinWheelTickets";
inline constexpr char SuperMissilesCount[] = "SuperMissilesCount";
inline constexpr char BasicMissilesCount[] = "BasicMissilesCount";
inline constexpr char MultiBasicMissilesCount[] = "MultiBasicMissilesCount";
inline constexpr char Shield_PowerUpsCount[] = "Shield_PowerUpsCount";
inline constexpr char FlaresLeft[] = "FlaresLeft";
inline constexpr char SRmissileSelected[] = "SRmissileSelected";
inline constexpr char LRmissileSelected[] = "LRmissileSelected";

// Daily rewards; the day's number follows `reward_claimed`
inline constexpr char sign_up_time[] = "sign_up_time";
inline constexpr char reward_claimed[] = "reward_claimed_";

// Settings
inline constexpr char SelectedControls[] = "SelectedControls";
inline constexpr char Vibration[] = "Vibration";
inline constexpr char CameraShake[] = "CameraShake";
inline constexpr char InvertControls[] = "InvertControls";
inline constexpr char Sensitivity[] = "Sensitivity";

// Economy and rating
inline constexpr char cash[] = "cash";
inline constexpr char TotalEarnedCash[] = "TotalEarnedCash";
inline constexpr char XP[] = "XP";
inline constexpr char Reviewed[] = "Reviewed";

// Records
inline constexpr char TotalKills[] = "TotalKills";
inline constexpr char WavesPassed[] = "WavesPassed";
inline constexpr char PersonalBest[] = "PersonalBest";
inline constexpr char LastPlayedWave[] = "LastPlayedWave";
inline constexpr char rewardedVideoShown[] = "rewardedVideoShown";

// What has been bought and claimed. Ranks count from 1, missile types from 0.
inline std::string SRmissileBought(int type) { return "SRmissile" + std::to_string(type) + "bought"; }
inline std::string LRmissileBought(int type) { return "LRmissile" + std::to_string(type) + "bought"; }
inline std::string RewardGiven(int rank) { return "Reward" + std::to_string(rank) + "Given"; }
inline std::string JetOwned(const std::string& jetName) { return "unlock_Jets" + jetName; }

}  // namespace zelmar::PrefKeys
