#pragma once

#include <map>
#include <set>
#include <vector>

#include <SDL.h>

#include "platform/PlatformEvent.h"

namespace zelmar {

class SdlDevice;
class SdlDisplay;

/// Turns SDL's events into the platform's, and acts on those that concern only the window or the device.
class SdlEventReader {
 public:
  SdlEventReader(SdlDisplay& display, SdlDevice& device);

  std::vector<PlatformEvent> Poll();
  /// Sleeps for as long as the game is in the background and has not been asked to quit.
  void WaitForForeground();

 private:
  void Read(const SDL_Event& event);
  void ReadWindow(const SDL_WindowEvent& event);
  void ReadKey(const SDL_KeyboardEvent& event);
  void ReadMouseButton(const SDL_MouseButtonEvent& event);
  void ReadMouseMotion(const SDL_MouseMotionEvent& event);
  void ReadFinger(const SDL_TouchFingerEvent& event, TouchPhase phase);
  void ReadGamepadButton(const SDL_ControllerButtonEvent& event);
  void ReadGamepadAxis(const SDL_ControllerAxisEvent& event);
  void ReadTrigger(Key key, float pull);
  void ReadTilt(const SDL_SensorEvent& event);
  void SetInBackground(bool inBackground);

  SdlDisplay& m_Display;
  SdlDevice& m_Device;
  std::vector<PlatformEvent> m_Events;

  std::map<SDL_FingerID, int> m_Fingers;
  int m_LastFinger = kMouseFinger;
  std::set<Key> m_PulledTriggers;
  bool m_MouseDown = false;
  bool m_InBackground = false;
};

}  // namespace zelmar
