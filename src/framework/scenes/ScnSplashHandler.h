#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class SO_JobHandler;

/// Logs the launch and hands the start-up job to the catalogue.
class ScnSplashHandler : public Component {
 public:
  static void Describe(TypeInfo<ScnSplashHandler>& type);

  /// Resets the job and runs it from its first task.
  void InvokeJobManager();

  Ref<SO_JobHandler> _soJobToPerform;

 private:
  void OnStart() override;
};

}  // namespace zelmar
