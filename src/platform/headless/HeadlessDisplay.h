#pragma once

#include <optional>

#include "platform/Display.h"
#include "platform/sdl/GlWindow.h"

namespace zelmar {

/// A screen that nobody sees. If it may be drawn on, the picture goes to an off-screen surface.
class HeadlessDisplay final : public Display {
 public:
  HeadlessDisplay(glm::ivec2 size, bool canDraw) : m_Size(size), m_CanDraw(canDraw) {}

  glm::ivec2 Size() const override { return m_Size; }
  /// The off-screen surface keeps the size it had when the context was made.
  void SetSize(glm::ivec2 size) { m_Size = size; }
  float Density() const override { return kDefaultDensity; }

  bool CanDraw() const override { return m_CanDraw; }
  bool IsWatched() const override { return false; }
  void UseContext() override;
  void* FindGlFunction(const char* name) const override { return GlWindow::FindFunction(name); }
  void Present() override {}

  bool IsFullScreen() const override { return m_FullScreen; }
  void SetFullScreen(bool fullScreen) override { m_FullScreen = fullScreen; }
  bool IsSleepAllowed() const { return m_SleepAllowed; }
  void SetSleepAllowed(bool allowed) override { m_SleepAllowed = allowed; }
  void SetTextEntry(bool) override {}

 private:
  glm::ivec2 m_Size;
  bool m_CanDraw;
  bool m_FullScreen = false;
  bool m_SleepAllowed = true;
  std::optional<GlWindow> m_Window;
};

}  // namespace zelmar
