/*
 * Backs the device with SDL, starting the gamepad and sensor subsystems on construction and
 * stopping both on destruction. Gamepads come and go through OnGamepadAdded and OnGamepadRemoved,
 * and Vibrate drives the open handles that those two keep in a map.
 */
#include "platform/sdl/SdlDevice.h"

#include <algorithm>

#include "platform/Log.h"

namespace zelmar {

SdlDevice::SdlDevice() {
  Facts().memoryMegabytes = SDL_GetSystemRAM();
  Facts().model = SDL_GetPlatform();

  // The game is playable without either, so neither failure is reported.
  SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) OpenTiltSensor();
}

// This also closes every gamepad and sensor.
SdlDevice::~SdlDevice() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR); }

// Half a second at strength 0.5 gives 500 ms at level 32767 on both motors. Negative times, and
// those under a millisecond, come to zero and stop the rumble.
void SdlDevice::Vibrate(float seconds, float strength) {
  const auto milliseconds = static_cast<Uint32>(std::max(seconds, 0.0f) * 1000.0f);
  // SDL takes a duration of zero to mean "for ever".
  const auto level =
      static_cast<Uint16>(milliseconds > 0 ? std::clamp(strength, 0.0f, 1.0f) * SDL_MAX_UINT16 : 0.0f);
  for (const auto& [id, gamepad] : m_Gamepads) SDL_GameControllerRumble(gamepad, level, level, milliseconds);
}

// SDL announces a gamepad by device index but removes it by instance id, so the id is the key.
void SdlDevice::OnGamepadAdded(int deviceIndex) {
  if (SDL_GameController* gamepad = SDL_GameControllerOpen(deviceIndex)) {
    m_Gamepads[SDL_JoystickGetDeviceInstanceID(deviceIndex)] = gamepad;
  }
}

void SdlDevice::OnGamepadRemoved(SDL_JoystickID id) {
  // An id that was never opened extracts nothing, and nothing is closed.
  if (const auto removed = m_Gamepads.extract(id)) SDL_GameControllerClose(removed.mapped());
}

bool SdlDevice::Launch(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  LogWarning("Nothing on this machine opens {} ({})", address, SDL_GetError());
  return false;
}

void SdlDevice::OpenTiltSensor() {
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
  }
}

}  // namespace zelmar
