#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// Gives a pilot of the older hangar the jets that came before the J20 in it, and the ones that the jets
/// they bought then included.
class NewJets : public Component {
 public:
  static void Describe(TypeInfo<NewJets>& type);

  /// Works on progress that came back from a saved game and holds the J20.
  static void Migrate();
  /// An empty saved game marks the progress as restored, yet leaves nothing of the older hangar to move over.
  static void MarkSettled();

 private:
  void OnStart() override { Migrate(); }
};

}  // namespace zelmar
