#include "framework/FrameworkTypes.h"

#include "engine/reflection/TypeInfo.h"
#include "framework/calls/Relays.h"
#include "framework/scenes/SO_Scenes.h"

namespace zelmar {

void RegisterFrameworkTypes() {
  RegisterType<CreationHandler>();
  RegisterType<EnableHandler>();
  RegisterType<BeginHandler>();
  RegisterType<FrameHandler>();
  RegisterType<DisableHandler>();
  RegisterType<SO_Scene>();
  RegisterType<SO_Scenes>();
}

}  // namespace zelmar
