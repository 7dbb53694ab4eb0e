#pragma once

#include "engine/data/Assets.h"
#include "services/plugins/SO_Plugin.h"

namespace zelmar {

/// The ads plug-in. No ad is loaded or shown until it is ready.
class SO_AdsManager : public SO_Plugin {
 public:
  static Ref<SO_AdsManager> Instance() { return Assets::Singleton<SO_AdsManager>(); }
};

}  // namespace zelmar
