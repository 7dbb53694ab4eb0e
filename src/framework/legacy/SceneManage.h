#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// Outlives scene loads, one for the run, and remembers that a mission has been entered.
class SceneManage : public Component {
 public:
  static void Describe(TypeInfo<SceneManage>& type);

  /// 1 once a mission manager has been created.
  static void MarkGamePlayed();

  static inline Ref<SceneManage> instance;
  int gamePlayed = 0;

 private:
  void OnCreate() override;
};

}  // namespace zelmar
