#include "platform/sdl/GlWindow.h"

#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/PlatformError.h"

namespace zelmar {
namespace {

constexpr const char* kTitle = "Zelmar";
constexpr const char* kOffScreenDriver = "offscreen";

[[noreturn]] void ThrowNoDriver() {
  throw PlatformError(fmt::format(
      "No graphics driver with OpenGL ES 3.0 was found ({}). On Debian, install libgl1-mesa-dri and libegl1.",
      SDL_GetError()));
}

// SDL falls back on these by itself when it finds no display, and the game would run unseen.
bool FellBackOnInvisibleDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == kOffScreenDriver || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void RequestGles3() {
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // The game draws with depth only into buffers of its own.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
  // Through GLX, a missing driver ends the process with a protocol error instead of failing the call.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (kind == Kind::OffScreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffScreenDriver, SDL_HINT_OVERRIDE);
    // Nobody polls for the quit event that SDL would turn Ctrl+C into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw PlatformError(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
  }
  if (FellBackOnInvisibleDriver()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw PlatformError("There is no display to open a window on. Start the game from a desktop.");
  }
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(Kind kind, glm::ivec2 size)
    : m_Video(kind), m_Window(nullptr, SDL_DestroyWindow), m_Context(nullptr, SDL_GL_DeleteContext) {
  RequestGles3();
  const Uint32 flags = kind == Kind::OnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
  m_Window.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | flags));
  if (!m_Window) ThrowNoDriver();
  m_Context.reset(SDL_GL_CreateContext(Handle()));
  if (!m_Context) ThrowNoDriver();
}

void GlWindow::MakeCurrent() {
  if (SDL_GL_MakeCurrent(Handle(), m_Context.get()) != 0) ThrowNoDriver();
}

void* GlWindow::FindFunction(const char* name) { return SDL_GL_GetProcAddress(name); }

}  // namespace zelmar
