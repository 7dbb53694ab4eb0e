/*
 * Creates the off-screen window on the first permitted use, with the size held then, and reuses it
 * afterwards.
 */
#include "platform/headless/HeadlessDisplay.h"

#include "platform/PlatformError.h"

namespace zelmar {

void HeadlessDisplay::UseContext() {
  if (!m_CanDraw) throw PlatformError("This run was started without drawing.");
  if (!m_Window) m_Window.emplace(GlWindow::Kind::OffScreen, m_Size);
  m_Window->MakeCurrent();
}

}  // namespace zelmar
