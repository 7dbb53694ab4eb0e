#pragma once

#include "platform/Display.h"
#include "platform/sdl/GlWindow.h"

namespace zelmar {

/// The game's window.
class SdlDisplay final : public Display {
 public:
  SdlDisplay(glm::ivec2 size, bool fullScreen);

  glm::ivec2 Size() const override { return m_Size; }
  float Density() const override;

  bool CanDraw() const override { return true; }
  bool IsWatched() const override { return true; }
  void UseContext() override { m_Window.MakeCurrent(); }
  void* FindGlFunction(const char* name) const override { return GlWindow::FindFunction(name); }
  void Present() override;

  bool IsFullScreen() const override;
  void SetFullScreen(bool fullScreen) override;
  void SetSleepAllowed(bool allowed) override;
  void SetTextEntry(bool active) override;

  /// Takes note of the window's size, which then holds until the next call.
  void Measure();
  int RefreshRate() const;
  /// From the window's own units, y down, to pixels, y up.
  glm::vec2 ToPixels(int x, int y) const;
  /// From the axes of a phone held upright to those of the picture.
  glm::vec3 ToScreenAxes(glm::vec3 onDevice) const;

 private:
  int DisplayIndex() const;

  GlWindow m_Window;
  glm::ivec2 m_Size;
  glm::vec2 m_PixelsPerUnit;
};

}  // namespace zelmar
