#include "engine/render/gl/GlTexture.h"

#include <utility>

#include <GLES3/gl3.h>

namespace zelmar {
namespace {

void UploadPixels(GLenum target, const Pixels& pixels) {
  glTexImage2D(target, 0, GL_RGBA8, pixels.Size().x, pixels.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.All().data());
}

// Drawing programs leave clear pixels black, which filtering would smear into a dark fringe.
Pixels WithoutBlackSurround(Pixels pixels) {
  glm::dvec4 sum(0);
  for (const Pixel& pixel : pixels.All())
    sum += glm::dvec4(pixel.r, pixel.g, pixel.b, 255) * static_cast<double>(pixel.a);
  if (sum.a == 0) return pixels;
  const Pixel mean = Pixel::From(Color::FromVector(sum / sum.a).WithAlpha(0));
  std::ranges::replace(pixels.All(), Pixel(), mean);
  return pixels;
}

void UploadPicture(const Texture& texture) {
  const Pixels& pixels = texture.GetPixels();
  const bool hasSurround = !texture.File().empty() && std::ranges::count(pixels.All(), Pixel()) > 0;
  if (hasSurround) {
    UploadPixels(GL_TEXTURE_2D, WithoutBlackSurround(pixels));
  } else {
    UploadPixels(GL_TEXTURE_2D, pixels);
  }
}

// Unlike those of any other texture, the rows of a cube's faces run from the top.
void UploadFaces(const CubeMap& cube) {
  for (int face = 0; face < CubeMap::kFaceCount; ++face) {
    Pixels pixels = cube.Face(static_cast<CubeFace>(face));
    pixels.FlipRows();
    UploadPixels(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, pixels);
  }
}

}  // namespace

GlTexture::GlTexture() : m_Name(glGenTextures, glDeleteTextures) {}

void GlTexture::Bind(const Texture& texture) {
  const auto* cube = dynamic_cast<const CubeMap*>(&texture);
  const GLenum target = cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
  glBindTexture(target, m_Name);
  if (std::exchange(m_Version, texture.Version()) == texture.Version()) return;
  cube ? UploadFaces(*cube) : UploadPicture(texture);
  if (texture.mipmaps) glGenerateMipmap(target);
}

}  // namespace zelmar
