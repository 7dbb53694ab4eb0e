#include "engine/render/gl/GlTexture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

namespace zelmar {
namespace {

constexpr std::uint8_t kOpaque = 255;

void UploadRows(const Pixels& pixels, int first, int count) {
  const int width = pixels.Size().x;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, count, GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.All().subspan(static_cast<std::size_t>(first) * width).data());
}

/// How the driver's channels read as red, green, blue and alpha.
using Swizzle = std::array<GLint, 4>;
constexpr Swizzle kAsStored{GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
constexpr Swizzle kGreyAndAlpha{GL_RED, GL_RED, GL_RED, GL_GREEN};
constexpr Swizzle kAlphaOnWhite{GL_ONE, GL_ONE, GL_ONE, GL_RED};

void SetSwizzle(GLenum target, const Swizzle& swizzle) {
  constexpr std::array kChannels{GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B,
                                 GL_TEXTURE_SWIZZLE_A};
  for (std::size_t i = 0; i < kChannels.size(); ++i) glTexParameteri(target, kChannels[i], swizzle[i]);
}

/// Rows of one or two channels are as long as their pixels, whatever their width.
void UploadBytes(GLint level, GLenum format, GLenum channels, PixelSize size, const std::uint8_t* bytes) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, level, format, size.x, size.y, 0, channels, GL_UNSIGNED_BYTE, bytes);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void UploadPixels(GLenum target, const Pixels& pixels) {
  glTexImage2D(target, 0, GL_RGBA8, pixels.Size().x, pixels.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.All().data());
}

/// A picture's levels, from its own size down to one pixel.
GLsizei LevelCount(PixelSize size) { return std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))); }

// Room for every level at once, so the driver holds the picture once: levels given one by one are kept apart
// until the first draw copies them into a whole, and for that moment the driver holds the picture twice.
void Reserve(PixelSize size, bool mipmaps, bool greyAndAlpha) {
  glTexStorage2D(GL_TEXTURE_2D, mipmaps ? LevelCount(size) : 1, greyAndAlpha ? GL_RG8 : GL_RGBA8, size.x,
                 size.y);
}

void FillBytes(GLint level, GLenum channels, PixelSize size, const std::uint8_t* bytes) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, channels, GL_UNSIGNED_BYTE, bytes);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// Clouds and smoke are grey and see-through: two channels hold them whole, in half the memory.
bool IsGreyAndSeeThrough(const Pixels& pixels) {
  bool seeThrough = false;
  for (const Pixel& pixel : pixels.All()) {
    if (pixel.r != pixel.g || pixel.g != pixel.b) return false;
    seeThrough |= pixel.a != kOpaque;
  }
  return seeThrough;
}

void UploadGreyAndAlpha(const Pixels& pixels, GLint level) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels.All().size() * 2);
  for (const Pixel& pixel : pixels.All()) bytes.insert(bytes.end(), {pixel.r, pixel.a});
  FillBytes(level, GL_RG, pixels.Size(), bytes.data());
}

/// The halving keeps a grey picture grey, so each of its mipmaps fits the same two channels.
void UploadLevel(const Pixels& pixels, GLint level, bool greyAndAlpha) {
  if (greyAndAlpha) return UploadGreyAndAlpha(pixels, level);
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.Size().x, pixels.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.All().data());
}

/// The next smaller mipmap: each pixel the mean of the two by two beneath it, with a last odd row or
/// column left out, as the driver's sizes have it.
Pixels Halved(const Pixels& pixels) {
  const PixelSize from = pixels.Size();
  const PixelSize size = glm::max(from / 2, 1);
  const std::span<const Pixel> source = pixels.All();
  Pixels halved(size);
  const std::span<Pixel> target = halved.All();
  for (int y = 0; y < size.y; ++y) {
    const int below = std::min(2 * y, from.y - 1) * from.x, above = std::min(2 * y + 1, from.y - 1) * from.x;
    for (int x = 0; x < size.x; ++x) {
      const int left = std::min(2 * x, from.x - 1), right = std::min(2 * x + 1, from.x - 1);
      const std::array quad{source[below + left], source[below + right], source[above + left],
                            source[above + right]};
      const auto mean = [&quad](std::uint8_t Pixel::*channel) {
        return static_cast<std::uint8_t>(
            (quad[0].*channel + quad[1].*channel + quad[2].*channel + quad[3].*channel + 2) / 4);
      };
      target[y * size.x + x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return halved;
}

// Worked out here rather than by the driver, which without a graphics card takes many times as long.
void UploadWithMipmaps(const Pixels& pixels, bool greyAndAlpha) {
  UploadLevel(pixels, 0, greyAndAlpha);
  Pixels level = Halved(pixels);
  for (GLint number = 1;; ++number, level = Halved(level)) {
    UploadLevel(level, number, greyAndAlpha);
    if (level.Size() == PixelSize(1, 1)) return;
  }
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

bool HasSurround(const Pixels& pixels) { return std::ranges::count(pixels.All(), Pixel()) > 0; }

void UploadPicture(const Texture& texture) {
  const bool fromFile = !texture.File().empty();
  // Only a file's picture: the rows of others may be uploaded anew in four channels.
  const auto upload = [&texture, fromFile](const Pixels& picture) {
    const bool greyAndAlpha = fromFile && IsGreyAndSeeThrough(picture);
    SetSwizzle(GL_TEXTURE_2D, greyAndAlpha ? kGreyAndAlpha : kAsStored);
    Reserve(picture.Size(), texture.mipmaps, greyAndAlpha);
    texture.mipmaps ? UploadWithMipmaps(picture, greyAndAlpha) : UploadLevel(picture, 0, greyAndAlpha);
  };
  if (!fromFile || texture.HoldsPixels()) {
    const Pixels& pixels = texture.GetPixels();
    return fromFile && HasSurround(pixels) ? upload(WithoutBlackSurround(pixels)) : upload(pixels);
  }
  // Decoded for the driver alone, and so free to change.
  Pixels pixels = texture.ReadPixels();
  if (HasSurround(pixels)) pixels = WithoutBlackSurround(std::move(pixels));
  upload(pixels);
}

void UploadChannel(const ChannelTexture& texture, int first, int count, bool whole) {
  const PixelSize size = texture.Size();
  const std::uint8_t* rows = texture.Values().subspan(static_cast<std::size_t>(first) * size.x).data();
  if (whole) {
    SetSwizzle(GL_TEXTURE_2D,
               texture.GetReading() == ChannelTexture::Reading::AlphaOnWhite ? kAlphaOnWhite : kAsStored);
    return UploadBytes(0, GL_R8, GL_RED, size, rows);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, count, GL_RED, GL_UNSIGNED_BYTE, rows);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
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

GlTexture::GlTexture() { m_Name.emplace(glGenTextures, glDeleteTextures); }

void GlTexture::Bind(const Texture& texture) {
  const auto* cube = dynamic_cast<const CubeMap*>(&texture);
  const GLenum target = cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
  glBindTexture(target, *m_Name);
  if (std::exchange(m_Version, texture.Version()) == texture.Version()) return;
  const auto [first, end] = texture.TakeChangedRows();
  const PixelSize size = texture.Size();
  const bool sameSize = std::exchange(m_Size, size) == size;
  if (const auto* channel = dynamic_cast<const ChannelTexture*>(&texture)) {
    if (sameSize && end <= size.y) return UploadChannel(*channel, first, end - first, false);
    glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, 0);
    return UploadChannel(*channel, 0, size.y, true);
  }
  if (!cube && sameSize && !texture.mipmaps && texture.File().empty() && end <= size.y)
    return UploadRows(texture.GetPixels(), first, end - first);
  // A picture's room is fixed once given, so a new one takes a new name.
  if (!cube && std::exchange(m_Reserved, true)) {
    m_Name.emplace(glGenTextures, glDeleteTextures);
    glBindTexture(target, *m_Name);
  }
  // Otherwise the driver keeps room for mipmaps that never come.
  if (!texture.mipmaps) glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, 0);
  if (!cube) return UploadPicture(texture);
  UploadFaces(*cube);
  if (texture.mipmaps) glGenerateMipmap(target);
}

}  // namespace zelmar
