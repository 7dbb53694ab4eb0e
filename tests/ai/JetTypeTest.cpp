#include <gtest/gtest.h>

#include "ai/spawning/AIFighterJetType.h"

namespace zelmar {
namespace {

// The country picks which of the three types names the file; two Mirages spell their numeral apart.
TEST(JetType, NamesTheTemplateFileOfTheCountrysType) {
  const struct {
    AIFighterJetType jet;
    const char* folder;
    const char* file;
  } cases[] = {
      {{}, "Russia", "Su35"},
      {{.country = AIFighterCountry::USA}, "USA", "F18_C"},
      {{.country = AIFighterCountry::USA, .usa = AIFighterUSA::F15_PE}, "USA", "F15_PE"},
      {{.country = AIFighterCountry::Europe}, "Europe", "Rafale_C"},
      {{.country = AIFighterCountry::Europe, .europe = AIFighterEurope::MirageIII}, "Europe", "Mirage_III"},
      {{.country = AIFighterCountry::Europe, .europe = AIFighterEurope::MirageV}, "Europe", "Mirage_V"},
      {{.country = AIFighterCountry::Russia, .europe = AIFighterEurope::MirageV}, "Russia", "Su35"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.jet.CountryFolder(), c.folder);
    EXPECT_EQ(c.jet.FileName(), c.file);
  }
}

}  // namespace
}  // namespace zelmar
