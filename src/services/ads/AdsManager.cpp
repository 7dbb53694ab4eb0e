#include "services/ads/AdsManager.h"

#include "engine/scene/World.h"
#include "framework/jobs/SO_JobsManager.h"

namespace zelmar {

void AdsManager::OnCreate() {
  if (Instance) {
    Destroy(this);
  } else {
    Instance = this;
    Owner().KeepAcrossScenes();
  }
  SO_JobsManager::Instance()->FncStart();
}

void AdsManager::OnDestroy() { SO_JobsManager::Instance()->FncDestroy(); }

}  // namespace zelmar
