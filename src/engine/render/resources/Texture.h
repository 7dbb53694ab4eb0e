#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "engine/data/DataAsset.h"
#include "engine/render/resources/Pixels.h"

namespace zelmar {

enum class TextureWrap { Repeat, Clamp };
/// `Bilinear` takes the nearest mipmap; `Trilinear` blends two, at about twice the cost.
enum class TextureFilter { Nearest, Bilinear, Trilinear };

/// A picture that shaders can read, with (0, 0) at the bottom left. A name in data stands for
/// assets/pictures/NAME.png, which is not decoded until it is drawn or its pixels are asked for.
class Texture : public DataAsset {
 public:
  static void Describe(TypeInfo<Texture>& type);
  static std::unique_ptr<Texture> LoadFile(const std::string& name);

  Texture() = default;
  /// A blank texture to paint on: clamped, and without mipmaps.
  explicit Texture(PixelSize size, Color fill = kClear);

  const std::string& Name() const override { return m_File.empty() ? DataAsset::Name() : m_File; }
  const std::string& File() const { return m_File; }
  /// Throws a `DataError` when there is no such picture.
  void SetFile(const std::string& name);

  virtual PixelSize Size() const;
  /// False for a damaged file, which is logged once and then reads as one magenta pixel.
  bool IsReadable() const;
  /// Keeps a file's pixels in memory for the run, beside the driver's copy.
  const Pixels& GetPixels() const;
  /// A copy for a reader that needs them only for a while. A file's pixels that nothing keeps are decoded
  /// for this call alone.
  Pixels ReadPixels() const;
  /// Whether the pixels are in memory, as they are once something has asked for them.
  bool HoldsPixels() const { return m_Pixels.has_value(); }
  /// Changes are seen on screen after the next `Upload`.
  Pixels& EditPixels();
  void Upload();
  /// Cheaper than `Upload` when only these rows have changed.
  void UploadRows(int first, int count);
  std::uint32_t Version() const { return m_Version; }
  /// The rows changed since the driver last took them, as a first row and an end; the driver takes them.
  std::pair<int, int> TakeChangedRows() const { return std::exchange(m_ChangedRows, {0, 0}); }

  TextureWrap wrap = TextureWrap::Repeat;
  TextureFilter filter = TextureFilter::Bilinear;
  bool mipmaps = true;

 private:
  /// Empty, after logging why, when the file cannot be decoded.
  std::optional<Pixels> Decode() const;

  std::string m_File;
  mutable std::optional<PixelSize> m_FileSize;
  mutable std::optional<Pixels> m_Pixels;
  mutable bool m_Damaged = false;
  /// Once the file has been decoded, whether it can be is known without decoding it again.
  mutable bool m_Decoded = false;
  std::uint32_t m_Version = 1;
  mutable std::pair<int, int> m_ChangedRows{0, std::numeric_limits<int>::max()};
};

/// A texture that a camera or an image effect draws into. Its pixels stay with the graphics driver.
class RenderTarget : public Texture {
 public:
  static void Describe(TypeInfo<RenderTarget>& type);

  explicit RenderTarget(PixelSize size = {256, 256}, bool withDepth = true);

  PixelSize Size() const override { return glm::max(PixelSize(width, height), 1); }

  int width;
  int height;
  bool hasDepth;
  /// More than 1 smooths edges.
  int samples = 1;
};

/// A picture of one channel, a quarter the size of a full one both here and in the driver: clamped, and
/// without mipmaps. Changes are seen on screen after the next `Upload` or `UploadRows`.
class ChannelTexture : public Texture {
 public:
  /// Shaders read the channel as red, or as the alpha of white.
  enum class Reading { Red, AlphaOnWhite };

  ChannelTexture(PixelSize size, std::uint8_t fill, Reading reading);

  PixelSize Size() const override { return m_Size; }
  Reading GetReading() const { return m_Reading; }
  /// Row by row from the bottom, as pixels are.
  std::span<const std::uint8_t> Values() const { return m_Values; }
  std::span<std::uint8_t> EditValues() { return m_Values; }
  /// Throws outside the picture.
  std::uint8_t Get(int x, int y) const;
  /// Does nothing outside the picture.
  void Set(int x, int y, std::uint8_t value);

 private:
  PixelSize m_Size;
  Reading m_Reading;
  std::vector<std::uint8_t> m_Values;
};

enum class CubeFace { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };

/// Six square pictures, each as seen from the middle of the cube, that a shader reads by direction.
class CubeMap : public Texture {
 public:
  static constexpr int kFaceCount = 6;
  static constexpr int kAllFaces = (1 << kFaceCount) - 1;

  explicit CubeMap(int edge);

  PixelSize Size() const override { return m_Faces.front().Size(); }
  Pixels& Face(CubeFace face) { return m_Faces[static_cast<int>(face)]; }
  const Pixels& Face(CubeFace face) const { return m_Faces[static_cast<int>(face)]; }

 private:
  std::vector<Pixels> m_Faces;
};

}  // namespace zelmar
