#pragma once

#include <memory>

#include <glm/glm.hpp>

struct SDL_Window;

namespace zelmar {

/// A window with an OpenGL ES 3.0 context.
class GlWindow {
 public:
  enum class Kind { OnScreen, OffScreen };

  /// Throws PlatformError when there is no display or no suitable graphics driver.
  GlWindow(Kind kind, glm::ivec2 size);

  SDL_Window* Handle() const { return m_Window.get(); }
  void MakeCurrent();
  static void* FindFunction(const char* name);

 private:
  /// Keeps SDL's video subsystem running.
  struct Video {
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video m_Video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
  std::unique_ptr<void, void (*)(void*)> m_Context;
};

}  // namespace zelmar
