#pragma once

#include <vector>

#include "drive/Playthrough.h"
#include "drive/Script.h"

namespace zelmar {

/// Time, the device and the preference store.
std::vector<Command> DeviceCommands();
/// The online services.
std::vector<Command> ServiceCommands();
/// Scenes, objects and assets, through reflection.
std::vector<Command> ObjectCommands();
/// Fingers on the interface, and what it shows.
std::vector<Command> TouchCommands();
/// Entering and flying missions.
std::vector<Command> MissionCommands();
/// Screenshots and the cost of drawing.
std::vector<Command> PictureCommands();

/// Taps the control of that name or label if a finger can reach it.
void TapIfShowing(Playthrough& game, const std::string& name);

}  // namespace zelmar
