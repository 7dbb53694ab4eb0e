#pragma once

#include <array>
#include <string_view>

#include "engine/core/List.h"

namespace zelmar {

/// Display names for computer pilots. Names may repeat across tables.
struct Names {
  template <std::size_t size>
  using Table = std::array<std::string_view, size>;

  static const Table<10> GamingNames;
  static const Table<49> MaleNames;
  static const Table<50> FemaleNames;

  static const Table<10> FuturisticBots, CombatBots, TacticalBots, HackerBots, CosmicBots, ClassicBots,
      MysticalBots, FriendlyBots, EliteBots, FunnyBots;
  /// The ten tables of bots, in the order above.
  static const Table<100> AllBotNames;

  static const Table<15> ClassicPilotNames, ModernPilotNames, AggressivePilotNames, FuturisticPilotNames,
      CoolPilotNames, AnimalPilotNames, RealisticPilotNames, ElitePilotNames, RoguePilotNames,
      FunnyPilotNames;
  /// The ten tables of pilots, in the order above.
  static const Table<150> AllPilotNames;

  /// Every name that a duel's opponent may go by: the given names and the pilots, not the bots.
  static List<std::string_view> Opponents();
};

}  // namespace zelmar
