/*
 * Turns the player's progress into one line of numbers and back. Fields builds a list in which
 * each entry knows how to read its number from the device and how to restore it; GetString walks
 * the list to write, and Apply walks the same list to restore. A number is known only by its
 * position, so both directions must use the same order. Owned jets and played levels travel as
 * counts, which the catalogue turns back into one preference per jet or level.
 */
#include "services/games/CloudPayload.h"

#include <functional>

#include "engine/core/Text.h"
#include "framework/prefs/Prefs.h"
#include "missions/levels/LevelKeys.h"
#include "platform/Log.h"
#include "progress/missiles/Missiles_Data.h"

namespace zelmar {
namespace {

constexpr int kMissileTypes = 4;
constexpr int kRankRewards = 10;
constexpr int kStartFlares = 300;
constexpr int kStartShortRangeMissiles = 300;
constexpr int kStartLongRangeMissiles = 100;

// The whenEmpty value is restored when the text between two bars is empty: "1||250" gives cash its
// 0 and XP 250.
struct Field {
  std::function<int()> read;
  std::function<void(int)> restore;
  int whenEmpty = 0;
};

// The call to value() throws while no catalogue has been set, so the hangar must have been entered
// first.
const HangarCatalogue& Catalogue() { return HangarCatalogue::Current->value(); }

int CountPlayed(int mode, int last) {
  int count = 0;
  for (int number = 1; number <= last; ++number)
    count += Prefs::Store().GetInt(LevelKeys::Played(mode, number)) == 1;
  return count;
}

// A count doesn't say which levels were played, so the first ones are marked. With a count of 3
// and 10 levels, 1 to 3 become played and 2 to 4 unlocked; the inner min stops the last level from
// unlocking an eleventh.
void RestoreLevels(int mode, int count, int last) {
  for (int level = 1; level <= std::min(count, last); ++level) {
    Prefs::SetInt(LevelKeys::Played(mode, level), 1);
    Prefs::SetInt(LevelKeys::Unlocked(mode, std::min(level + 1, last)), 1);
  }
}

// The fallback serves twice: for a preference that is missing when read, and for an empty text
// when restored.
Field Stored(const std::string& key, int fallback = 0) {
  return {[=] { return Prefs::Store().GetInt(key, fallback); }, [=](int value) { Prefs::SetInt(key, value); },
          fallback};
}

// Valid types are 0 to 3, so a restored 4 or -1 selects type 0 instead of a missile that isn't
// there.
Field SelectedMissile(const std::string& key) {
  return {Stored(key).read,
          [=](int type) { Prefs::SetInt(key, type >= 0 && type < kMissileTypes ? type : 0); }};
}

// Needs at least four entries in the list. Only the first type has a starting stock for an empty
// text; the others get 0.
void AddMissileCounts(std::vector<Field>& fields, const List<Ref<Missiles_Data>>& types, int startCount) {
  for (int i = 0; i < kMissileTypes; ++i) {
    const Ref<Missiles_Data> type = types[i];
    fields.push_back({[type] { return type->getMissileValue(); },
                      [type](int count) { type->SetMissileValue(count); }, i == 0 ? startCount : 0});
  }
}

/// Saved games depend on this order.
std::vector<Field> Fields() {
  // An empty first field restores the first-run flag as 1, though a missing preference reads as 0.
  std::vector<Field> fields{
      {Stored(PrefKeys::GameInit).read, Stored(PrefKeys::GameInit).restore, 1},
      Stored(PrefKeys::cash),
      Stored(PrefKeys::XP),
      {[] { return Catalogue().GetTotalOwnedJets(); }, [](int count) { Catalogue().SetTotalOwnedJet(count); },
       1},
      {[] { return Catalogue().GetLevelPlayed(); },
       [](int count) { RestoreLevels(zModes::Campaign, count, Catalogue().levelCount); }, 1},
      {[] { return Catalogue().GetSeaLevelPlayed(); },
       [](int count) { RestoreLevels(zModes::SeaOffensive, count, Catalogue().seaLevelCount); }, 1},
  };
  // Type 0 has no "bought" field, so each of these two loops adds three numbers, not four.
  for (int type = 1; type < kMissileTypes; ++type) fields.push_back(Stored(PrefKeys::SRmissileBought(type)));
  for (int type = 1; type < kMissileTypes; ++type) fields.push_back(Stored(PrefKeys::LRmissileBought(type)));
  AddMissileCounts(fields, Catalogue().SRmissiles_Datas, kStartShortRangeMissiles);
  AddMissileCounts(fields, Catalogue().LRmissiles_Datas, kStartLongRangeMissiles);
  fields.push_back(Stored(PrefKeys::FlaresLeft, kStartFlares));
  fields.push_back(SelectedMissile(PrefKeys::SRmissileSelected));
  fields.push_back(SelectedMissile(PrefKeys::LRmissileSelected));
  for (const char* key : {PrefKeys::FighterSelectedType, PrefKeys::TotalKills, PrefKeys::WavesPassed,
                          PrefKeys::LastPlayedWave}) {
    fields.push_back(Stored(key));
  }
  for (int rank = 1; rank <= kRankRewards; ++rank) fields.push_back(Stored(PrefKeys::RewardGiven(rank)));
  fields.push_back(Stored(PrefKeys::TotalEarnedCash));
  fields.push_back(Stored(PrefKeys::rewardedVideoShown));
  return fields;
}

}  // namespace

RunWide<std::optional<HangarCatalogue>> HangarCatalogue::Current;

int HangarCatalogue::GetTotalOwnedJets() const {
  return static_cast<int>(std::count_if(jetNames.begin(), jetNames.end(), [](const std::string& jet) {
    return Prefs::Store().GetInt(PrefKeys::JetOwned(jet)) == 1;
  }));
}

void HangarCatalogue::SetTotalOwnedJet(int count) const {
  for (int i = 0; i < std::min(count, jetNames.Count()); ++i)
    Prefs::SetInt(PrefKeys::JetOwned(jetNames[i]), 1);
}

int HangarCatalogue::GetLevelPlayed() const { return CountPlayed(zModes::Campaign, levelCount); }

int HangarCatalogue::GetSeaLevelPlayed() const { return CountPlayed(zModes::SeaOffensive, seaLevelCount); }

std::string CloudPayload::GetString() {
  std::string payload;
  // Each number is followed by a bar, so the last bar has to go; otherwise the text would end in
  // an extra empty field.
  for (const Field& field : Fields()) payload += std::to_string(field.read()) + '|';
  payload.pop_back();
  return payload;
}

bool CloudPayload::Apply(const std::string& payload, const std::function<void()>& afterFirstField) {
  const std::vector<Field> fields = Fields();
  const std::vector<std::string> texts = Split(payload, '|');
  // A shorter payload leaves the remaining fields as the device has them, and surplus texts are
  // ignored.
  for (std::size_t i = 0; i < std::min(fields.size(), texts.size()); ++i) {
    const std::optional<int> value = texts[i].empty() ? fields[i].whenEmpty : ParseInt(texts[i]);
    if (!value) {
      LogError("Field {} of the cloud save is not a whole number; it and those after it were not restored",
               i);
      return false;
    }
    fields[i].restore(*value);
    if (i == 0 && afterFirstField) afterFirstField();
  }
  return true;
}

}  // namespace zelmar
