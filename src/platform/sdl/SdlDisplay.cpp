/*
 * Wraps the game's window and converts SDL's coordinates to the game's. Measure stores the size in
 * pixels and the scale from window units, and ToPixels relies on both until the next call.
 * Density, refresh rate and orientation are instead asked for on each call, from the display the
 * window is on.
 */
#include "platform/sdl/SdlDisplay.h"

#include <SDL.h>

namespace zelmar {
namespace {

constexpr glm::ivec2 kSmallestWindow = {480, 270};
constexpr int kUsualRefreshRate = 60;

}  // namespace

SdlDisplay::SdlDisplay(glm::ivec2 size, bool fullScreen) : m_Window(GlWindow::Kind::OnScreen, size) {
  SDL_SetWindowMinimumSize(m_Window.Handle(), kSmallestWindow.x, kSmallestWindow.y);
  SDL_GL_SetSwapInterval(1);
  if (fullScreen) SetFullScreen(true);
  // Comes last, so that the first size already reflects a switch to full screen.
  Measure();
}

float SdlDisplay::Density() const {
  float density = 0.0f;
  SDL_GetDisplayDPI(DisplayIndex(), &density, nullptr, nullptr);
  return density > 0.0f ? density : kDefaultDensity;
}

void SdlDisplay::Present() { SDL_GL_SwapWindow(m_Window.Handle()); }

bool SdlDisplay::IsFullScreen() const {
  return (SDL_GetWindowFlags(m_Window.Handle()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlDisplay::SetFullScreen(bool fullScreen) {
  SDL_SetWindowFullscreen(m_Window.Handle(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlDisplay::SetSleepAllowed(bool allowed) {
  allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void SdlDisplay::SetTextEntry(bool active) {
  // Without a screen keyboard, SDL has text input on from the start, and stopping it would silence
  // typed text.
  if (!SDL_HasScreenKeyboardSupport()) return;
  active ? SDL_StartTextInput() : SDL_StopTextInput();
}

// Both sizes are kept to at least 1, so the scale never divides by zero. A window of 1280x720
// units with 2560x1440 pixels gives a scale of 2.
void SdlDisplay::Measure() {
  glm::ivec2 pixels;
  glm::ivec2 units;
  SDL_GL_GetDrawableSize(m_Window.Handle(), &pixels.x, &pixels.y);
  SDL_GetWindowSize(m_Window.Handle(), &units.x, &units.y);
  m_Size = glm::max(pixels, 1);
  m_PixelsPerUnit = glm::vec2(m_Size) / glm::vec2(glm::max(units, 1));
}

int SdlDisplay::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(DisplayIndex(), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

// With that scale, (100, 50) becomes (200, 1340): 50 units down is 100 pixels below the top at
// 1440.
glm::vec2 SdlDisplay::ToPixels(int x, int y) const {
  const glm::vec2 fromTop = glm::vec2(x, y) * m_PixelsPerUnit;
  return {fromTop.x, static_cast<float>(m_Size.y) - fromTop.y};
}

// Turns x and y in quarter turns and leaves z alone. In landscape, a pull along the device's -x,
// (-1, 0, 0), becomes (0, -1, 0), down in the picture. Upright and unknown orientations pass
// through unchanged.
glm::vec3 SdlDisplay::ToScreenAxes(glm::vec3 onDevice) const {
  switch (SDL_GetDisplayOrientation(DisplayIndex())) {
    case SDL_ORIENTATION_LANDSCAPE: return {-onDevice.y, onDevice.x, onDevice.z};
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return {onDevice.y, -onDevice.x, onDevice.z};
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return {-onDevice.x, -onDevice.y, onDevice.z};
    default: return onDevice;
  }
}

int SdlDisplay::DisplayIndex() const { return SDL_GetWindowDisplayIndex(m_Window.Handle()); }

}  // namespace zelmar
