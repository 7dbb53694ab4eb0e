/*
 * Holds the identifiers that GamesAccount passes to the games service, as compile-time strings
 * that can also fill constant tables. The achievement methods send theirs with a percentage, and
 * the leaderboard table pairs its three with stored scores. The text is what the service receives,
 * so changing it changes which entry is reported to.
 */
#pragma once

/// What the games service calls each achievement and leaderboard.
namespace zelmar::GPGSIds {

inline constexpr char achievement_rookie_pilot[] = "rookie_pilot";
inline constexpr char achievement_ace_pilot[] = "ace_pilot";
inline constexpr char achievement_naval_commander[] = "naval_commander";
inline constexpr char achievement_perfect_score[] = "perfect_score";
inline constexpr char achievement_air_superiority[] = "air_superiority";
// The survival achievements from here to unstoppable, except none between, reach 100 per cent at
// 5, 10, 15 and 20 waves.
inline constexpr char achievement_wave_warrior[] = "wave_warrior";
inline constexpr char achievement_survivalist[] = "survivalist";
inline constexpr char achievement_jet_force_commander[] = "jet_force_commander";
inline constexpr char achievement_unstoppable[] = "unstoppable";
inline constexpr char achievement_elite_squadron[] = "elite_squadron";
// These four follow the player's rank and are complete at ranks 3, 5, 7 and 10.
inline constexpr char achievement_level_up[] = "level_up";
inline constexpr char achievement_seasoned_pilot[] = "seasoned_pilot";
inline constexpr char achievement_skies_conqueror[] = "skies_conqueror";
inline constexpr char achievement_elite_aviator[] = "elite_aviator";
// The nine experience goals, in rising order: 10000, 15000, 20000, 30000, 40000, 50000, 60000,
// 80000 and 100000 points.
inline constexpr char achievement_experience_hunter[] = "experience_hunter";
inline constexpr char achievement_sky_enthusiast[] = "sky_enthusiast";
inline constexpr char achievement_aerial_apprentice[] = "aerial_apprentice";
inline constexpr char achievement_wing_commander[] = "wing_commander";
inline constexpr char achievement_sky_guardian[] = "sky_guardian";
inline constexpr char achievement_xp_collector[] = "xp_collector";
inline constexpr char achievement_sky_commander[] = "sky_commander";
inline constexpr char achievement_sky_dominator[] = "sky_dominator";
inline constexpr char achievement_sky_legend[] = "sky_legend";
inline constexpr char achievement_jet_enthusiast[] = "jet_enthusiast";
inline constexpr char achievement_rewarded_ad_enthusiast[] = "rewarded_ad_enthusiast";
inline constexpr char achievement_global_dominance[] = "global_dominance";

inline constexpr char leaderboard_top_pilots_by_experience[] = "top_pilots_by_experience";
inline constexpr char leaderboard_top_pilots_by_cash[] = "top_pilots_by_cash";
inline constexpr char leaderboard_top_survivors[] = "top_survivors";

}  // namespace zelmar::GPGSIds
