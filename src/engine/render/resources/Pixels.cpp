/*
 * Moves pictures between files, by way of stb, and eight-bit pixels in memory. PNG rows run from
 * the top and these from the bottom, so reading and writing each flip once. The constructor raises
 * both sides to at least 1; Get needs that to clamp coordinates into the picture, and Sample leans
 * on Get for neighbours beyond an edge.
 */
#include "engine/render/resources/Pixels.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace zelmar {
namespace {

[[noreturn]] void ThrowUnreadable(const std::filesystem::path& file) {
  const char* cause = stbi_failure_reason();
  throw std::runtime_error(
      fmt::format("the picture {} cannot be read: {}", file.string(), cause ? cause : "damaged"));
}

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255)); }

}  // namespace

Pixel Pixel::From(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Pixels Pixels::ReadPng(const std::filesystem::path& file) {
  PixelSize size;
  // Four channels are requested whatever the file holds, so the bytes line up with Pixel and can
  // be copied in one block.
  const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
      stbi_load(file.c_str(), &size.x, &size.y, nullptr, STBI_rgb_alpha), stbi_image_free);
  if (!bytes) ThrowUnreadable(file);
  Pixels pixels(size);
  std::memcpy(static_cast<void*>(pixels.All().data()), bytes.get(), pixels.All().size_bytes());
  pixels.FlipRows();
  return pixels;
}

PixelSize Pixels::MeasurePng(const std::filesystem::path& file) {
  PixelSize size;
  if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr)) ThrowUnreadable(file);
  return size;
}

Pixels::Pixels(PixelSize size, Color fill)
    : m_Size(glm::max(size, 1)), m_Pixels(static_cast<std::size_t>(m_Size.x) * m_Size.y, Pixel::From(fill)) {}

Color Pixels::Get(int x, int y) const {
  return m_Pixels[Clamp(y, 0, m_Size.y - 1) * m_Size.x + Clamp(x, 0, m_Size.x - 1)].ToColor();
}

void Pixels::Set(int x, int y, Color color) {
  if (x >= 0 && y >= 0 && x < m_Size.x && y < m_Size.y) m_Pixels[y * m_Size.x + x] = Pixel::From(color);
}

Color Pixels::Sample(float u, float v) const {
  // Pixel centres lie at halves, hence the 0.5. In a row 4 wide, u = 0.5 gives 1.5, an even blend
  // of pixels 1 and 2; u = 0 gives -0.5, whose neighbours -1 and 0 both read as pixel 0.
  const Vec2 place = Vec2(Clamp01(u), Clamp01(v)) * Vec2(m_Size) - 0.5f;
  const int x = FloorToInt(place.x);
  const int y = FloorToInt(place.y);
  const Vec2 share = place - Vec2(x, y);
  return Lerp(Lerp(Get(x, y), Get(x + 1, y), share.x), Lerp(Get(x, y + 1), Get(x + 1, y + 1), share.x),
              share.y);
}

void Pixels::FlipRows() {
  const auto row = [this](int y) { return m_Pixels.begin() + y * m_Size.x; };
  // With 5 rows this swaps 0 with 4 and 1 with 3; the middle row stays.
  for (int y = 0; y < m_Size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(m_Size.y - 1 - y));
}

void Pixels::WritePng(const std::filesystem::path& file) const {
  Pixels fromTop = *this;
  fromTop.FlipRows();
  std::vector<std::uint8_t> bytes;
  for (const Pixel& pixel : fromTop.All()) bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b});
  if (!stbi_write_png(file.c_str(), m_Size.x, m_Size.y, STBI_rgb, bytes.data(), 0)) {
    throw std::runtime_error(fmt::format("the picture {} cannot be written", file.string()));
  }
}

}  // namespace zelmar
