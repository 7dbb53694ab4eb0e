#pragma once

#include <string>

namespace zelmar {

template <class T>
class TypeInfo;

enum class AIFighterCountry { USA, Russia, Europe };
enum class AIFighterUSA {
  F2,
  F4_E,
  F4_G,
  F5_A,
  F5_E,
  F14_A,
  F14_B,
  F15_A,
  F15_PE,
  F15_E,
  F16_A,
  F16_C,
  F18_C,
  F18_E,
  F18_H,
  F20
};
enum class AIFighterRussia { Mig29, Mig33, Mig_MFI, Su27, Su32, Su34, Su35, Su37 };
enum class AIFighterEurope {
  Mirage2000,
  Mirage2000_C,
  Mirage2000_N,
  MirageIII,
  MirageV,
  Rafale_C,
  Rafale_M,
  Typhoon,
  Jaguar,
  Saab39
};

/// A jet picked by its country while a round is written: one type of each country, the country choosing.
struct AIFighterJetType {
  static void Describe(TypeInfo<AIFighterJetType>& type);

  /// The country's folder of templates.
  std::string CountryFolder() const;
  /// The name of the jet's template file.
  std::string FileName() const;

  AIFighterCountry country = AIFighterCountry::Russia;
  AIFighterUSA usa = AIFighterUSA::F18_C;
  AIFighterRussia russia = AIFighterRussia::Su35;
  AIFighterEurope europe = AIFighterEurope::Rafale_C;
};

}  // namespace zelmar
