#include "progress/hangar/jets/NewJets.h"

#include "engine/reflection/TypeInfo.h"
#include "framework/prefs/Prefs.h"
#include "progress/widgets/CustomPrefKeys.h"

namespace zelmar {
namespace {

/// Set when the first-run flag came from an empty saved game rather than from restored progress, which
/// the flag alone cannot tell apart.
constexpr const char* kSettledKey = "NewJetsSettled";

/// Owning the first jet of a row also gives the ones after it.
struct Grant {
  const char* owned;
  std::initializer_list<const char*> given;
};

const Grant kGrants[] = {
    {"J20", {"Mirage2000", "F5", "F4", "F16", "J20"}},
    {"F18", {"Raffale"}},
    {"F22", {"F18", "Raffale", "Mig29"}},
    {"F35", {"F22", "F18", "Raffale", "Mig29"}},
};

std::string Owned(const char* jet) { return CustomPrefKeys::unlock_Jets() + jet; }

}  // namespace

void NewJets::Describe(TypeInfo<NewJets>& type) {
  type.Order(kEngineOrder + 1).Operation("Migrate", &NewJets::Migrate);
}

void NewJets::Migrate() {
  const PreferenceStore& store = Prefs::Store();
  if (store.GetInt(kSettledKey) == 1) return;
  if (store.GetInt(CustomPrefKeys::game_Init()) != 1 || store.GetInt(Owned("J20")) != 1) return;
  for (const Grant& grant : kGrants) {
    if (store.GetInt(Owned(grant.owned)) != 1) continue;
    for (const char* jet : grant.given) Prefs::SetInt(Owned(jet), 1);
  }
}

void NewJets::MarkSettled() { Prefs::SetInt(kSettledKey, 1); }

}  // namespace zelmar
