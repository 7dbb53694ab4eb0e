/*
 * Loads a picture's pixels on demand and records what the driver has yet to take. A named file is
 * only checked for existence at first; Size measures it, and GetPixels or ReadPixels decodes it.
 * Those calls are const, so the cached size, pixels and flags are mutable. Each upload raises the
 * version and widens the range of changed rows. The derived textures keep their own size or
 * contents and override Size.
 */
#include "engine/render/resources/Texture.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

constexpr Color kDamagedColor{1, 0, 1, 1};

std::filesystem::path PathOf(const std::string& name) {
  return Assets::BakedFolder() / "pictures" / (name + ".png");
}

}  // namespace

void Texture::Describe(TypeInfo<Texture>& type) {
  // File goes through SetFile, so setting it from data also checks the name and drops the old
  // picture.
  type.Property("file", &Texture::File, &Texture::SetFile)
      .Field("wrap", &Texture::wrap)
      .Field("filter", &Texture::filter)
      .Field("mipmaps", &Texture::mipmaps);
}

std::unique_ptr<Texture> Texture::LoadFile(const std::string& name) {
  auto texture = std::make_unique<Texture>();
  texture->SetFile(name);
  return texture;
}

Texture::Texture(PixelSize size, Color fill)
    : wrap(TextureWrap::Clamp), mipmaps(false), m_Pixels(Pixels(size, fill)) {}

void Texture::SetFile(const std::string& name) {
  // Checked before anything changes, so a wrong name leaves the texture as it was.
  if (!std::filesystem::exists(PathOf(name)))
    throw DataError(fmt::format("there is no picture \"{}\"", name));
  m_File = name;
  m_FileSize.reset();
  m_Pixels.reset();
  m_Damaged = false;
  m_Decoded = false;
  Upload();
}

PixelSize Texture::Size() const {
  if (m_Pixels || m_File.empty()) return GetPixels().Size();
  try {
    // Measured once and remembered until SetFile names another picture.
    if (!m_FileSize) m_FileSize = Pixels::MeasurePng(PathOf(m_File));
    return *m_FileSize;
  } catch (const std::runtime_error&) {
    return GetPixels().Size();
  }
}

bool Texture::IsReadable() const {
  // The pixels are thrown away here; the call is made for the flags that Decode sets.
  if (!m_Decoded && !m_Pixels) ReadPixels();
  return !m_Damaged;
}

const Pixels& Texture::GetPixels() const {
  if (m_Pixels) return *m_Pixels;
  if (m_File.empty()) return m_Pixels.emplace(PixelSize(1, 1), kWhite);
  // A file known to be damaged is not tried again, which also keeps the error from being logged
  // twice.
  std::optional<Pixels> decoded = m_Damaged ? std::nullopt : Decode();
  return decoded ? m_Pixels.emplace(std::move(*decoded)) : m_Pixels.emplace(PixelSize(1, 1), kDamagedColor);
}

Pixels Texture::ReadPixels() const {
  if (m_Pixels || m_File.empty() || m_Damaged) return GetPixels();
  // Returned without being stored in m_Pixels, so the next call decodes the file again.
  if (std::optional<Pixels> decoded = Decode()) return std::move(*decoded);
  // Reached after a failed decode, when m_Damaged is set and GetPixels supplies the magenta pixel.
  return GetPixels();
}

std::optional<Pixels> Texture::Decode() const {
  try {
    Pixels pixels = Pixels::ReadPng(PathOf(m_File));
    m_Decoded = true;
    return pixels;
  } catch (const std::runtime_error& error) {
    // Logged once: from now on the texture keeps its one magenta pixel.
    LogError("{}", error.what());
    m_Damaged = m_Decoded = true;
    return std::nullopt;
  }
}

void Texture::Upload() {
  // The end means every row and is not the picture's height.
  m_ChangedRows = {0, std::numeric_limits<int>::max()};
  ++m_Version;
}

void Texture::UploadRows(int first, int count) {
  const auto [from, to] = m_ChangedRows;
  // Equal ends mean that nothing is pending. Otherwise one range covers both: rows 2 to 4 pending
  // and one row added at 8 give 2 to 9, with the unchanged rows between included.
  m_ChangedRows = from == to ? std::pair(first, first + count)
                             : std::pair(std::min(from, first), std::max(to, first + count));
  ++m_Version;
}

Pixels& Texture::EditPixels() {
  // Fills m_Pixels on every path, which makes the dereference below valid.
  GetPixels();
  return *m_Pixels;
}

ChannelTexture::ChannelTexture(PixelSize size, std::uint8_t fill, Reading reading)
    : m_Size(glm::max(size, 1)),
      m_Reading(reading),
      m_Values(static_cast<std::size_t>(m_Size.x) * m_Size.y, fill) {
  wrap = TextureWrap::Clamp;
  mipmaps = false;
}

std::uint8_t ChannelTexture::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_Size.x || y >= m_Size.y)
    throw std::out_of_range(
        fmt::format("no pixel ({}, {}) in a picture of {} x {}", x, y, m_Size.x, m_Size.y));
  return m_Values[static_cast<std::size_t>(y) * m_Size.x + x];
}

void ChannelTexture::Set(int x, int y, std::uint8_t value) {
  if (x >= 0 && y >= 0 && x < m_Size.x && y < m_Size.y)
    m_Values[static_cast<std::size_t>(y) * m_Size.x + x] = value;
}

void RenderTarget::Describe(TypeInfo<RenderTarget>& type) {
  type.Base<Texture>()
      .Field("width", &RenderTarget::width)
      .Field("height", &RenderTarget::height)
      .Field("hasDepth", &RenderTarget::hasDepth)
      .Field("samples", &RenderTarget::samples);
}

RenderTarget::RenderTarget(PixelSize size, bool withDepth)
    : Texture({1, 1}), width(size.x), height(size.y), hasDepth(withDepth) {}

CubeMap::CubeMap(int edge) : Texture({1, 1}), m_Faces(kFaceCount, Pixels({edge, edge})) {}

}  // namespace zelmar
