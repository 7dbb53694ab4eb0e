/*
 * Makes the framebuffers behind a render target. Without multisampling, drawing goes straight into
 * the picture's texture; with it, drawing goes into a renderbuffer, and Resolve must run before
 * the picture is sampled, copied or read. Sizes and formats are fixed at construction, so a target
 * that no longer Fits needs a new object.
 */
#include "engine/render/gl/GlTarget.h"

#include <GLES3/gl3.h>

#include "platform/Log.h"

namespace zelmar {

GlTarget::Multisampled::Multisampled()
    : framebuffer(glGenFramebuffers, glDeleteFramebuffers),
      color(glGenRenderbuffers, glDeleteRenderbuffers) {}

GlTarget::GlTarget(const RenderTarget& target)
    : m_Size(target.Size()),
      m_Samples(target.samples),
      m_Framebuffer(glGenFramebuffers, glDeleteFramebuffers),
      m_Picture(glGenTextures, glDeleteTextures) {
  glBindTexture(GL_TEXTURE_2D, m_Picture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, m_Size.x, m_Size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Picture, 0);
  // New storage has undefined content, and the picture may be read before anything is drawn.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);

  if (m_Samples > 1) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Multisampled.emplace().framebuffer);
    Attach(GL_COLOR_ATTACHMENT0, m_Multisampled->color, GL_RGBA8);
  }
  // The framebuffer bound by now is the one drawn into, so depth goes to the multisampled one if
  // there is one.
  if (target.hasDepth) {
    Attach(GL_DEPTH_ATTACHMENT, m_Depth.emplace(glGenRenderbuffers, glDeleteRenderbuffers),
           GL_DEPTH_COMPONENT32F);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    LogError("the graphics driver cannot draw into a picture of {} x {} pixels", m_Size.x, m_Size.y);
  }
}

bool GlTarget::Fits(const RenderTarget& target) const {
  // Compares the samples asked for, not the number the driver allowed. Otherwise a request for 16
  // where 4 is the most would never fit, and the buffers would be rebuilt at each use.
  return m_Size == target.Size() && m_Samples == target.samples && m_Depth.has_value() == target.hasDepth;
}

void GlTarget::Resolve() const {
  if (!m_Multisampled) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Multisampled->framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Framebuffer);
  glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, m_Size.x, m_Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Pixels GlTarget::Read() const {
  Pixels pixels(m_Size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
  glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.All().data());
  return pixels;
}

void GlTarget::Attach(unsigned attachment, unsigned renderbuffer, unsigned format) const {
  GLint mostSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  // With 0 samples the call below makes an ordinary renderbuffer. More than the driver's maximum
  // would be an error.
  const int samples = m_Samples > 1 ? std::min(m_Samples, mostSamples) : 0;
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, m_Size.x, m_Size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace zelmar
