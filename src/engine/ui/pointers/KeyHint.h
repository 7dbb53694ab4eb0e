#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace zelmar {

class Text;

/// Writes the key of a control on a label. Its object switches off on a device without a keyboard, and when
/// there is no key to show.
class KeyHint : public Widget {
 public:
  static void Describe(TypeInfo<KeyHint>& type);

  /// A label that has a text already keeps it: for keys that the game reads itself.
  Ref<Text> label;
  /// Empty means the parent.
  std::string control;

 private:
  void OnStart() override;
};

}  // namespace zelmar
