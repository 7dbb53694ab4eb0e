/*
 * Turns a jet choice into the folder and file name of its template; the names come from the
 * enumerators, so renaming one changes where the template is looked for.
 */
#include "ai/spawning/AIFighterJetType.h"

#include "engine/core/Names.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void AIFighterJetType::Describe(TypeInfo<AIFighterJetType>& type) {
  type.Field("country", &AIFighterJetType::country)
      .Field("usa", &AIFighterJetType::usa)
      .Field("russia", &AIFighterJetType::russia)
      .Field("europe", &AIFighterJetType::europe);
}

std::string AIFighterJetType::CountryFolder() const { return EnumName(country); }

std::string AIFighterJetType::FileName() const {
  // The country decides which field counts: Russia with `Su35` gives that name whatever `usa` and
  // `europe` hold.
  switch (country) {
    case AIFighterCountry::USA: return EnumName(usa);
    case AIFighterCountry::Russia: return EnumName(russia);
    case AIFighterCountry::Europe: break;
  }
  // Two of the files spell the numeral apart from the name.
  if (europe == AIFighterEurope::MirageIII) return "Mirage_III";
  if (europe == AIFighterEurope::MirageV) return "Mirage_V";
  return EnumName(europe);
}

}  // namespace zelmar
