#pragma once

#include <glm/glm.hpp>

namespace zelmar {

/// The screen, and the way to draw on it.
class Display {
 public:
  static constexpr float kDefaultDensity = 160.0f;

  virtual ~Display() = default;

  /// In pixels, never zero. It changes between frames when the player resizes the window.
  virtual glm::ivec2 Size() const = 0;
  /// Pixels per inch, never zero.
  virtual float Density() const = 0;

  /// False when nothing may be drawn at all in this run.
  virtual bool CanDraw() const = 0;
  /// Whether someone sees the screen, so that every frame is worth drawing.
  virtual bool IsWatched() const = 0;
  /// Makes the OpenGL ES 3.0 context current, creating it on first use. Throws PlatformError.
  virtual void UseContext() = 0;
  /// The address of an OpenGL extension's function in the current context, or null.
  virtual void* FindGlFunction(const char* name) const = 0;
  /// Shows what was drawn into the default framebuffer.
  virtual void Present() = 0;

  virtual bool IsFullScreen() const = 0;
  virtual void SetFullScreen(bool fullScreen) = 0;
  virtual void SetSleepAllowed(bool allowed) = 0;
  /// Whether a text field has the keyboard; a phone shows its own for as long as it does.
  virtual void SetTextEntry(bool active) = 0;

  /// Frames per second; zero or less follows the screen's refresh rate.
  int TargetFrameRate() const { return m_TargetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { m_TargetFrameRate = framesPerSecond; }

 private:
  int m_TargetFrameRate = 0;
};

}  // namespace zelmar
