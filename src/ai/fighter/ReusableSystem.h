#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// A part of a fighter that starts afresh in each life: at its start, and whenever it is enabled again.
class ReusableSystem : public Component {
 protected:
  void OnStart() override {
    ResetSettings();
    m_HasBeenInit = true;
  }

 private:
  virtual void ResetSettings() = 0;

  void OnEnable() override {
    if (m_HasBeenInit) ResetSettings();
  }

  bool m_HasBeenInit = false;
};

}  // namespace zelmar
