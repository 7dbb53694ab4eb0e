#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// The ads' one scene component. It also starts the job catalogue, so a second copy resets every job.
class AdsManager : public Component {
 public:
  static inline Ref<AdsManager> Instance;

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace zelmar
