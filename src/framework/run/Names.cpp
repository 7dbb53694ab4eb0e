#include "framework/run/Names.h"

#include <array>

namespace zelmar {
namespace {

// clang-format off
constexpr std::array<std::string_view, 10> GamingNames{
    "VIPER", "HAVOC", "SABRE", "REAPER", "TALON", "BLAZE", "NOMAD", "COMET", "JACKAL", "RONIN",
};
constexpr std::array<std::string_view, 49> MaleNames{
    "Aaron", "Adam", "Adrian", "Ahmed", "Alex", "Andre", "Anton", "Arjun", "Ben", "Bruno", "Carlos", "Chen",
    "Daniel", "David", "Diego", "Dmitri", "Elias", "Emeka", "Erik", "Ethan", "Felix", "Hassan", "Henry",
    "Hiro", "Hugo", "Ivan", "Jack", "James", "Jonas", "Kenji", "Leo", "Liam", "Lucas", "Marco", "Mateo",
    "Max", "Noah", "Omar", "Oscar", "Pablo", "Rafael", "Ravi", "Sam", "Stefan", "Tariq", "Theo", "Tomas",
    "Victor", "Yusuf",
};
constexpr std::array<std::string_view, 50> FemaleNames{
    "Ada", "Aisha", "Alice", "Amara", "Amelia", "Ana", "Anya", "Astrid", "Bianca", "Camila", "Chloe", "Clara",
    "Diana", "Elena", "Emma", "Eva", "Farah", "Fatima", "Freya", "Grace", "Hana", "Ines", "Ingrid", "Iris",
    "Jade", "Julia", "Kira", "Layla", "Lena", "Lucia", "Maria", "Maya", "Mei", "Mila", "Nadia", "Naomi",
    "Nina", "Nora", "Olivia", "Priya", "Rosa", "Ruby", "Sara", "Sofia", "Tara", "Valeria", "Vera", "Yara",
    "Yuki", "Zoe",
};
constexpr std::array<std::string_view, 15> ClassicPilotNames{
    "Ace", "Baron", "Biplane", "Bomber", "Chief", "Clipper", "Deacon", "Duke", "Gunner", "Major", "Rudder",
    "Skipper", "Spinner", "Tailwind", "Wingman",
};
constexpr std::array<std::string_view, 15> ModernPilotNames{
    "Afterburn", "Apex", "Bandit", "Bogey", "Datalink", "Delta", "Foxtrot", "Mach", "Radar", "Recon", "Sonic",
    "Stealth", "Tango", "Turbine", "Vector",
};
constexpr std::array<std::string_view, 15> AggressivePilotNames{
    "Blitz", "Brawler", "Carnage", "Crusher", "Fang", "Fury", "Hammer", "Inferno", "Mauler", "Rampage",
    "Razor", "Ripper", "Savage", "Shrapnel", "Wrath",
};
constexpr std::array<std::string_view, 15> FuturisticPilotNames{
    "Cipher", "Cosmos", "Flux", "Helix", "Ion", "Nebula", "Neutron", "Nova", "Orbit", "Photon", "Plasma",
    "Pulsar", "Quantum", "Quasar", "Zenith",
};
constexpr std::array<std::string_view, 15> CoolPilotNames{
    "Breeze", "Chrome", "Dash", "Drift", "Echo", "Frost", "Glacier", "Jazz", "Midnight", "Neon", "Onyx",
    "Shade", "Slick", "Smoke", "Velvet",
};
constexpr std::array<std::string_view, 15> AnimalPilotNames{
    "Badger", "Cobra", "Condor", "Coyote", "Eagle", "Falcon", "Hawk", "Kestrel", "Lynx", "Mamba", "Osprey",
    "Panther", "Raven", "Shark", "Wolf",
};
constexpr std::array<std::string_view, 15> RealisticPilotNames{
    "Boots", "Bucket", "Chalk", "Digger", "Doc", "Fuse", "Gauge", "Hatch", "Lucky", "Patch", "Rivet", "Rusty",
    "Sparks", "Stretch", "Tex",
};
constexpr std::array<std::string_view, 15> ElitePilotNames{
    "Archon", "Centurion", "Champion", "Crown", "Emperor", "Legend", "Marshal", "Monarch", "Paladin",
    "Paragon", "Regent", "Sentinel", "Sovereign", "Titan", "Vanguard",
};
constexpr std::array<std::string_view, 15> RoguePilotNames{
    "Corsair", "Drifter", "Exile", "Ghost", "Hustler", "Marauder", "Outlaw", "Phantom", "Pirate", "Raider",
    "Rebel", "Renegade", "Smuggler", "Vagabond", "Wraith",
};
constexpr std::array<std::string_view, 15> FunnyPilotNames{
    "Biscuit", "Bubbles", "Doodle", "Dumpling", "Giggles", "Hiccup", "Jellybean", "Muffin", "Noodle",
    "Pancake", "Pickle", "Sprinkles", "Turnip", "Waffles", "Wobble",
};
// clang-format on

constexpr std::array AllPilotNames{
    ClassicPilotNames, ModernPilotNames,    AggressivePilotNames, FuturisticPilotNames, CoolPilotNames,
    AnimalPilotNames,  RealisticPilotNames, ElitePilotNames,      RoguePilotNames,      FunnyPilotNames};

}  // namespace

List<std::string_view> Names::Opponents() {
  List<std::string_view> names;
  const auto append = [&names](const auto& more) {
    std::copy(more.begin(), more.end(), std::back_inserter(names));
  };
  append(GamingNames);
  append(MaleNames);
  append(FemaleNames);
  for (const auto& callSigns : AllPilotNames) append(callSigns);
  return names;
}

}  // namespace zelmar
