#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zelmar {

class Text;

/// Shows a stored count, such as the player's spin tickets, as it changes.
class PrefCounter : public Component {
 public:
  static void Describe(TypeInfo<PrefCounter>& type);

  std::string key;
  Ref<Text> label;
  /// "{}" stands for the count.
  std::string format = "{}";

 private:
  void OnFrame() override;

  int m_Shown = -1;
};

}  // namespace zelmar
