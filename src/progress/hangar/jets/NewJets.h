#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// Gives a pilot of the older hangar the jets that came before the J20 in it, and the ones that the jets
/// they bought then included.
class NewJets : public Component {
 public:
  static void Describe(TypeInfo<NewJets>& type);

  /// Does its work once, and only on progress kept from the older hangar.
  static void Migrate();
  /// Progress started afresh in this hangar, which has nothing to move over.
  static void MarkSettled();

 private:
  void OnStart() override { Migrate(); }
};

}  // namespace zelmar
