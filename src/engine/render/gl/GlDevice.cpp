/*
 * Carries out passes on an OpenGL ES context: Begin fixes the target, the projection and the
 * pass's shader values, Draw combines them with an item's mesh and material, and End resolves a
 * multisampled target into its readable picture. The driver's copies of meshes, textures, shaders
 * and targets are made on first use and kept in maps keyed by the original. Depth is reversed, so
 * the compare function, the clear value and the projection of a view have to agree.
 */
#include "engine/render/gl/GlDevice.h"

#include <GLES3/gl3.h>
// The extensions build on the header above.
#include <GLES2/gl2ext.h>

#include "engine/core/Text.h"
#include "engine/render/Quality.h"
#include "platform/Display.h"

namespace zelmar {
namespace {

// A perspective near plane of 0 would make the depth scale in ViewProjection 0, and everything
// would land at the far depth.
constexpr float kLeastNearClip = 0.01f;
/// A rasteriser on the processor's threads waits for a flush before it shades anything: a mesh larger than
/// this goes over in pieces, so that its first part is shaded while the rest is still being set up.
constexpr int kTrianglesPerFlush = 4000;

bool UseDepthFromZero(Display& display) {
  if (!Contains(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_EXT_clip_control"))
    return false;
  const auto clipControl =
      reinterpret_cast<PFNGLCLIPCONTROLEXTPROC>(display.FindGlFunction("glClipControlEXT"));
  if (clipControl) clipControl(GL_LOWER_LEFT_EXT, GL_ZERO_TO_ONE_EXT);
  return clipControl != nullptr;
}

/// From offsets in the world's axes to clip space, with depth falling from 1 to 0.
Mat4 ViewProjection(const View& view) {
  const bool flat = view.lens.orthographic;
  const float near = flat ? view.lens.nearClip : std::max(view.lens.nearClip, kLeastNearClip);
  // Depth is (far - z) * depthScale / w, where w is z in perspective and 1 in an orthographic
  // view. With near 1 and far 101 in perspective the scale is 0.01: z = 1 gives 1, z = 2 gives
  // 0.495 and z = 101 gives 0.
  const float depthScale = (flat ? 1 : near) / (view.lens.farClip - near);
  const Vec2 zoom = 1.0f / view.HalfExtentAt(1);
  const Mat4 projection(Vec4(zoom.x, 0, 0, 0), Vec4(0, zoom.y, 0, 0), Vec4(0, 0, -depthScale, flat ? 0 : 1),
                        Vec4(0, 0, view.lens.farClip * depthScale, flat ? 1 : 0));
  return projection * glm::mat4_cast(Inverse(view.rotation));
}

bool RasterisesInThreads() {
  return Contains(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe");
}

// Pixel (0, 0) goes to (-1, -1) and the far corner to (1, 1); at a width of 800, x = 400 gives 0.
// The z scale of 0 gives all items the same depth, inside the clip range with or without clip
// control.
Mat4 PixelProjection(Vec2 size) { return PoseMatrix({-1, -1, 0.5f}, Quat(), Vec3(2.0f / size, 0)); }

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Opaque);
  switch (blend) {
    case Blend::Opaque: return;
    case Blend::Alpha:
      // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
      // 0.75, where the colour factors would give 0.5.
      return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Additive: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    case Blend::Premultiplied: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
  }
}

GLint ShrinkingFilter(TextureFilter filter, bool mipmaps) {
  switch (filter) {
    case TextureFilter::Nearest: return mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    case TextureFilter::Bilinear: return mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
    default: return mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
  }
}

}  // namespace

GlDevice::GlDevice(Display& display) : m_Display(display) {
  // The OpenGL calls below act on the current context, so this comes first.
  display.UseContext();
  m_HasClipControl = UseDepthFromZero(display);
  m_RasterisesInThreads = RasterisesInThreads();
  // The near plane is at 1, so the greater depth wins and the buffer is cleared to 0, the far
  // plane. Equal depths pass too.
  glDepthFunc(GL_GEQUAL);
  glClearDepthf(0);
  glDisable(GL_DITHER);
}

// Begin, End and Copy recognise the window by this object's address, so a copy of it would count
// as an ordinary target. The size is refreshed at each call.
RenderTarget& GlDevice::Window() {
  m_Window.width = m_Display.Size().x;
  m_Window.height = m_Display.Size().y;
  return m_Window;
}

void GlDevice::Begin(Pass pass) {
  m_Pass = std::move(pass);
  const PixelSize size = m_Pass.target->Size();
  m_OffsetToClip = Projection();
  m_Pass.parameters.SetVector("_TargetSize", Vec3(size, 0));
  m_Pass.parameters.SetFloat("_FarDepth", m_HasClipControl ? 0 : -1);

  glBindFramebuffer(GL_FRAMEBUFFER,
                    m_Pass.target == &m_Window ? 0 : BuffersOf(*m_Pass.target).DrawingFramebuffer());
  glViewport(0, 0, size.x, size.y);
  // Set after BuffersOf, because making a new target changes the clear colour.
  const Color color = m_Pass.clearColor.value_or(kClear);
  glClearColor(color.r, color.g, color.b, color.a);
  // Clearing obeys the depth mask, which the last item drawn may have left off.
  glDepthMask(GL_TRUE);
  glClear((m_Pass.clearColor ? GL_COLOR_BUFFER_BIT : 0) | (m_Pass.view ? GL_DEPTH_BUFFER_BIT : 0));
}

int GlDevice::Draw(const DrawItem& item) {
  if (!item.mesh || !item.material || !item.material->shader || item.mesh->indices.empty()) return 0;
  const Material& material = *item.material;
  const GlProgram& program = ProgramOf(*material.shader);
  if (!program.IsUsable()) return 0;

  program.Use();
  program.SetMatrices(item.matrix, m_OffsetToClip, m_Pass.view ? m_Pass.view->position : Vec3(0));
  m_Pass.parameters.SetFloat("_Additive", material.blend == Blend::Additive ? 1 : 0);
  for (const GlProgram::VectorUniform& uniform : program.Vectors())
    uniform.Set(FindVector(material, uniform.name));
  for (GLuint unit = 0; unit < program.Textures().size(); ++unit) {
    const Texture& texture = FindTexture(item, program.Textures()[unit]);
    // The unit number is the one FindUniforms gave this sampler. It is made active first because
    // Bind works on the active unit; the sampler object then overrides the texture's own filter
    // and wrap settings.
    glActiveTexture(GL_TEXTURE0 + unit);
    Bind(texture);
    glBindSampler(unit, SamplerFor(texture, material));
  }
  SetState(item);
  return m_Meshes[item.mesh].Draw(*item.mesh, item.subMesh, m_RasterisesInThreads ? kTrianglesPerFlush : 0);
}

void GlDevice::End() {
  if (m_Pass.target != &m_Window) BuffersOf(*m_Pass.target).Resolve();
}

void GlDevice::Copy(const RenderTarget& source, const RenderTarget& destination) {
  const PixelSize from = source.Size(), to = destination.Size();
  // Both lookups come before the read framebuffer is bound, since making new buffers changes both
  // bindings.
  const GLuint drawn = BuffersOf(source).Framebuffer();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER,
                    &destination == &m_Window ? 0 : BuffersOf(destination).Framebuffer());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
  glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, to.x, to.y, GL_COLOR_BUFFER_BIT,
                    from == to ? GL_NEAREST : GL_LINEAR);
}

void GlDevice::WaitUntilDrawn() { glFinish(); }

void GlDevice::Flush() {
  if (m_RasterisesInThreads) glFlush();
}

void GlDevice::FreeUnused() {
  const auto isOrphan = [](const auto& entry) { return !entry.first; };
  std::erase_if(m_Meshes, isOrphan);
  std::erase_if(m_Textures, isOrphan);
  std::erase_if(m_Targets, isOrphan);
}

void GlDevice::FreePicturesUndrawnSince(int round) {
  std::erase_if(m_Textures, [round](const auto& entry) {
    const Ref<const Texture>& texture = entry.first;
    // A picture goes only if it comes from a file and holds no pixels in memory. Given round 5,
    // one last drawn in round 4 is freed and one drawn in round 5 stays.
    return texture && entry.second.round < round && !texture->File().empty() && !texture->HoldsPixels();
  });
}

const GlProgram& GlDevice::ProgramOf(const Shader& shader) {
  return m_Programs.try_emplace(&shader, shader).first->second;
}

const GlTarget& GlDevice::BuffersOf(const RenderTarget& target) {
  const auto known = m_Targets.find(&target);
  if (known != m_Targets.end() && !known->second.Fits(target)) m_Targets.erase(known);
  return m_Targets.try_emplace(&target, target).first->second;
}

unsigned GlDevice::SamplerFor(const Texture& texture, const Material& material) {
  const TextureWrap wrap = material.clampTextures ? TextureWrap::Clamp : texture.wrap;
  const int mipmapLimit = material.clampTextures ? 0 : Quality::MipmapLimit();
  // Textures with the same four settings share a sampler. The mipmap limit is part of the key, so
  // a changed quality setting leads to another sampler instead of leaving a stale one in use.
  const auto [entry, isNew] = m_Samplers.try_emplace({wrap, texture.filter, texture.mipmaps, mipmapLimit},
                                                     glGenSamplers, glDeleteSamplers);
  const GLuint sampler = entry->second;
  if (!isNew) return sampler;

  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glSamplerParameteri(sampler, axis, wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, ShrinkingFilter(texture.filter, texture.mipmaps));
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, ShrinkingFilter(texture.filter, false));
  if (mipmapLimit > 0) glSamplerParameteri(sampler, GL_TEXTURE_MIN_LOD, mipmapLimit);
  return sampler;
}

Mat4 GlDevice::Projection() const {
  Mat4 projection = m_Pass.view ? ViewProjection(*m_Pass.view) : PixelProjection(m_Pass.target->Size());
  if (m_HasClipControl) return projection;
  // Stretches depth from 0..1 to -1..1, before the division by w: the near plane, where z = w,
  // keeps w, and the far plane, where z = 0, gets -w.
  for (int column = 0; column < 4; ++column)
    projection[column].z = 2 * projection[column].z - projection[column].w;
  return projection;
}

void GlDevice::SetState(const DrawItem& item) const {
  const Material& material = *item.material;
  const bool inSpace = m_Pass.view.has_value();
  SetBlend(material.blend);
  Switch(GL_DEPTH_TEST, inSpace && material.depthTest);
  // In a pass without a view the depth test is off, and OpenGL then writes no depth, whatever the
  // mask.
  glDepthMask(material.WritesDepth());
  Switch(GL_CULL_FACE, inSpace && material.cull != Cull::None);
  glCullFace(material.cull == Cull::Front ? GL_FRONT : GL_BACK);
  // A mirroring matrix, such as a scale of (-1, 1, 1) with determinant -1, reverses the winding,
  // so front faces turn from clockwise to anticlockwise.
  const bool mirrored = glm::determinant(glm::mat3(item.matrix)) < 0;
  glFrontFace(mirrored ? GL_CCW : GL_CW);
}

Vec4 GlDevice::FindVector(const Material& material, const std::string& name) const {
  const std::array<const ShaderParameters*, 4> sources = {&material, &m_Pass.parameters, &ShaderGlobals(),
                                                          &material.shader->Defaults()};
  for (const ShaderParameters* source : sources) {
    if (const Vec4* vector = source->FindVector(name)) return *vector;
  }
  return Vec4(0);
}

const Texture& GlDevice::FindTexture(const DrawItem& item, const GlProgram::TextureUniform& uniform) const {
  const Texture* texture = uniform.name == "_MainTex" ? item.texture : nullptr;
  if (!texture) texture = item.material->GetTexture(uniform.name).Get();
  if (!texture) texture = ShaderGlobals().GetTexture(uniform.name).Get();
  // The search ends at the first texture found: if that is of the wrong kind, the fallback is used
  // even when the globals hold a fitting one.
  if (texture && (dynamic_cast<const CubeMap*>(texture) != nullptr) == uniform.isCube) return *texture;
  return uniform.isCube ? m_ClearCube : m_White;
}

void GlDevice::Bind(const Texture& texture) {
  const auto* target = dynamic_cast<const RenderTarget*>(&texture);
  const auto drawn = m_Targets.find(target);
  if (drawn != m_Targets.end()) {
    glBindTexture(GL_TEXTURE_2D, drawn->second.Picture());
  } else {
    PictureCopy& picture = m_Textures[&texture];
    picture.round = m_Round;
    picture.copy.Bind(texture);
  }
}

}  // namespace zelmar
