#include "framework/run/Is.h"

#include "engine/Engine.h"
#include "framework/prefs/Prefs.h"
#include "framework/scenes/SO_Scenes.h"
#include "platform/Platform.h"

namespace zelmar {

bool Is::DebugBuild() { return Engine::Get().GetPlatform().GetDevice().Facts().debugBuild; }

bool Is::InternetReachable() { return Engine::Get().GetPlatform().GetDevice().Facts().reachable; }

bool Is::CurrentSceneHangarScene() { return SO_Scenes::Instance()->Hangar->IsActive(); }

}  // namespace zelmar
