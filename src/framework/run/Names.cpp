/*
 * Holds the pilots' and bots' names in tables of fixed size and builds the larger collections from
 * them. Joined copies the small tables into AllBotNames and AllPilotNames once, while Opponents
 * makes a new list on each call from the given names and AllPilotNames. The entries are views of
 * string literals, so they stay valid for the whole run and own no text. The joined tables must
 * stay below their parts, because objects in one file are initialised in the order of their
 * definitions.
 */
#include "framework/run/Names.h"

#include <span>

namespace zelmar {
namespace {

// The caller must spell out `total`, which appears only in the return type and cannot be deduced.
// The sizes come from the arguments and may differ from table to table.
template <std::size_t total, std::size_t... sizes>
constexpr Names::Table<total> Joined(const Names::Table<sizes>&... lists) {
  // Guards the copy below: too small a total would write past the end of `joined`, and too large a
  // one would leave empty names at its end.
  static_assert(total == (sizes + ...));
  Names::Table<total> joined{};
  // Runs on across the lists rather than restarting with each, so with tables of ten the second
  // list fills places 10 to 19. AllBotNames[23] is therefore the fourth tactical bot,
  // "CodeBreaker".
  std::size_t next = 0;
  // Arrays of different sizes are different types, so each is viewed as a span to let one loop
  // walk them all. The spans copy no names.
  for (const std::span<const std::string_view> list : {std::span<const std::string_view>(lists)...}) {
    for (const std::string_view name : list) joined[next++] = name;
  }
  return joined;
}

}  // namespace

// clang-format off
const Names::Table<10> Names::GamingNames{
    "VIPER", "HAVOC", "SABRE", "REAPER", "TALON", "BLAZE", "NOMAD", "COMET", "JACKAL", "RONIN",
};
// The size must agree with the names listed: one name too many fails to compile, but one too few
// compiles and leaves an empty name at the end.
const Names::Table<49> Names::MaleNames{
    "Aaron", "Adam", "Adrian", "Ahmed", "Alex", "Andre", "Anton", "Arjun", "Ben", "Bruno", "Carlos", "Chen",
    "Daniel", "David", "Diego", "Dmitri", "Elias", "Emeka", "Erik", "Ethan", "Felix", "Hassan", "Henry",
    "Hiro", "Hugo", "Ivan", "Jack", "James", "Jonas", "Kenji", "Leo", "Liam", "Lucas", "Marco", "Mateo",
    "Max", "Noah", "Omar", "Oscar", "Pablo", "Rafael", "Ravi", "Sam", "Stefan", "Tariq", "Theo", "Tomas",
    "Victor", "Yusuf",
};
const Names::Table<50> Names::FemaleNames{
    "Ada", "Aisha", "Alice", "Amara", "Amelia", "Ana", "Anya", "Astrid", "Bianca", "Camila", "Chloe", "Clara",
    "Diana", "Elena", "Emma", "Eva", "Farah", "Fatima", "Freya", "Grace", "Hana", "Ines", "Ingrid", "Iris",
    "Jade", "Julia", "Kira", "Layla", "Lena", "Lucia", "Maria", "Maya", "Mei", "Mila", "Nadia", "Naomi",
    "Nina", "Nora", "Olivia", "Priya", "Rosa", "Ruby", "Sara", "Sofia", "Tara", "Valeria", "Vera", "Yara",
    "Yuki", "Zoe",
};
// From here to FunnyBots each table holds ten names. A change of size must be made here, in the
// header and in the total of AllBotNames.
const Names::Table<10> Names::FuturisticBots{
    "NeoVector", "QuantumByte", "CyberNova", "HyperDrone", "AstroLogic", "NanoPulse", "TechnoSpark",
    "PlasmaCore", "Synth-9", "ChronoBot",
};
const Names::Table<10> Names::CombatBots{
    "IronFist", "SteelFang", "BattleMech", "WarHammer", "TankBuster", "BlastCore", "StrikeUnit",
    "RoboKnight", "Gunner-7", "ShieldBreaker",
};
const Names::Table<10> Names::TacticalBots{
    "ReconUnit", "SpecOpsBot", "FieldMarshal", "CodeBreaker", "GridWalker", "ScoutDrone", "FlankMaster",
    "SignalHawk", "Ops-3", "TargetLock",
};
const Names::Table<10> Names::HackerBots{
    "ByteCrusher", "RootKit", "NullPointer", "DataGhost", "PacketStorm", "CryptoWorm", "FireWaller",
    "BitFlipper", "Hex-4", "ZeroDay",
};
const Names::Table<10> Names::CosmicBots{
    "StarForge", "NebulaDrift", "OrbitRunner", "GalaxyMind", "CometTail", "MoonWalker", "SolarFlare",
    "VoidSeeker", "Astro-8", "MeteorMind",
};
const Names::Table<10> Names::ClassicBots{
    "RoboMax", "TinCan", "GearHead", "BoltBoy", "CogWorth", "SprocketSam", "WireFrame", "RustyBolts",
    "Robo-1", "ClockWork",
};
const Names::Table<10> Names::MysticalBots{
    "RuneKeeper", "SpellForge", "MysticGear", "ShadowCircuit", "OracleCore", "WizardByte", "ArcaneUnit",
    "PhantomCode", "Sage-5", "CrystalMind",
};
const Names::Table<10> Names::FriendlyBots{
    "BuddyBot", "HelperUnit", "SunnyGear", "KindCircuit", "PalDroid", "CheeryByte", "SmileTron", "HappyCog",
    "Pal-2", "FriendlyFox",
};
const Names::Table<10> Names::EliteBots{
    "AlphaPrime", "OmegaCore", "ApexUnit", "TitanMind", "SupremeByte", "EliteForce", "VanguardX",
    "ZenithBot", "Prime-6", "MasterMind",
};
const Names::Table<10> Names::FunnyBots{
    "WobbleBot", "GiggleGear", "SillyCircuit", "BeepBoop", "NoodleDroid", "ZanyByte", "JollyJolt",
    "QuirkyCog", "Goof-9", "TickleTron",
};
// From here to FunnyPilotNames each table holds fifteen names. Adding one also shifts the places
// of all later names in AllPilotNames and in the list from Opponents.
const Names::Table<15> Names::ClassicPilotNames{
    "Ace", "Baron", "Biplane", "Bomber", "Chief", "Clipper", "Deacon", "Duke", "Gunner", "Major", "Rudder",
    "Skipper", "Spinner", "Tailwind", "Wingman",
};
const Names::Table<15> Names::ModernPilotNames{
    "Afterburn", "Apex", "Bandit", "Bogey", "Datalink", "Delta", "Foxtrot", "Mach", "Radar", "Recon", "Sonic",
    "Stealth", "Tango", "Turbine", "Vector",
};
const Names::Table<15> Names::AggressivePilotNames{
    "Blitz", "Brawler", "Carnage", "Crusher", "Fang", "Fury", "Hammer", "Inferno", "Mauler", "Rampage",
    "Razor", "Ripper", "Savage", "Shrapnel", "Wrath",
};
const Names::Table<15> Names::FuturisticPilotNames{
    "Cipher", "Cosmos", "Flux", "Helix", "Ion", "Nebula", "Neutron", "Nova", "Orbit", "Photon", "Plasma",
    "Pulsar", "Quantum", "Quasar", "Zenith",
};
const Names::Table<15> Names::CoolPilotNames{
    "Breeze", "Chrome", "Dash", "Drift", "Echo", "Frost", "Glacier", "Jazz", "Midnight", "Neon", "Onyx",
    "Shade", "Slick", "Smoke", "Velvet",
};
const Names::Table<15> Names::AnimalPilotNames{
    "Badger", "Cobra", "Condor", "Coyote", "Eagle", "Falcon", "Hawk", "Kestrel", "Lynx", "Mamba", "Osprey",
    "Panther", "Raven", "Shark", "Wolf",
};
const Names::Table<15> Names::RealisticPilotNames{
    "Boots", "Bucket", "Chalk", "Digger", "Doc", "Fuse", "Gauge", "Hatch", "Lucky", "Patch", "Rivet", "Rusty",
    "Sparks", "Stretch", "Tex",
};
const Names::Table<15> Names::ElitePilotNames{
    "Archon", "Centurion", "Champion", "Crown", "Emperor", "Legend", "Marshal", "Monarch", "Paladin",
    "Paragon", "Regent", "Sentinel", "Sovereign", "Titan", "Vanguard",
};
const Names::Table<15> Names::RoguePilotNames{
    "Corsair", "Drifter", "Exile", "Ghost", "Hustler", "Marauder", "Outlaw", "Phantom", "Pirate", "Raider",
    "Rebel", "Renegade", "Smuggler", "Vagabond", "Wraith",
};
const Names::Table<15> Names::FunnyPilotNames{
    "Biscuit", "Bubbles", "Doodle", "Dumpling", "Giggles", "Hiccup", "Jellybean", "Muffin", "Noodle",
    "Pancake", "Pickle", "Sprinkles", "Turnip", "Waffles", "Wobble",
};
// clang-format on

const Names::Table<100> Names::AllBotNames =
    Joined<100>(FuturisticBots, CombatBots, TacticalBots, HackerBots, CosmicBots, ClassicBots, MysticalBots,
                FriendlyBots, EliteBots, FunnyBots);

// Entry i comes from table i / 15 in the order given here, at place i % 15. Entry 47 is in table
// 3, FuturisticPilotNames, at place 2: "Flux".
const Names::Table<150> Names::AllPilotNames = Joined<150>(
    ClassicPilotNames, ModernPilotNames, AggressivePilotNames, FuturisticPilotNames, CoolPilotNames,
    AnimalPilotNames, RealisticPilotNames, ElitePilotNames, RoguePilotNames, FunnyPilotNames);

// Returns 10 + 49 + 50 + 150 = 259 names in a list that the caller may change freely. Repeats are
// not removed, so a name found in two tables would be twice as likely in an even draw.
List<std::string_view> Names::Opponents() {
  List<std::string_view> names;
  // Generic because the tables differ in type. It holds `names` by reference, so it must not
  // outlive this call.
  const auto append = [&names](const auto& more) {
    for (const std::string_view name : more) names.push_back(name);
  };
  // The order of these calls fixes the positions: gaming names at 0 to 9, male names at 10 to 58,
  // female names at 59 to 108 and pilots at 109 to 258.
  append(GamingNames);
  append(MaleNames);
  append(FemaleNames);
  append(AllPilotNames);
  return names;
}

}  // namespace zelmar
