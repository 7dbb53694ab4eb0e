#pragma once

#include <map>

#include <SDL.h>

#include "platform/Device.h"

namespace zelmar {

/// The real machine, with the gamepads and the tilt sensor attached to it. Gamepads do the vibrating.
class SdlDevice final : public Device {
 public:
  SdlDevice();
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;
  ~SdlDevice() override;

  void Vibrate(float seconds, float strength = 1.0f) override;

  void OnGamepadAdded(int deviceIndex);
  void OnGamepadRemoved(SDL_JoystickID id);

 private:
  bool Launch(const std::string& address) override;
  void OpenTiltSensor();

  std::map<SDL_JoystickID, SDL_GameController*> m_Gamepads;
};

}  // namespace zelmar
