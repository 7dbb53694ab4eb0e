/*
 * Converts between image files and RGBA pixels held as floats. Reading and encoding go through
 * stb, and WritePng encodes the whole picture in memory before WriteWholeFile touches the disk, so
 * a failed encoding writes nothing.
 */
#include "bake/core/Image.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

#include "bake/core/Job.h"

namespace zelmar {
namespace {
constexpr int kChannels = 4;
}

Image::Image(int width, int height, glm::vec4 fill)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<size_t>(width) * height, fill) {}

Image Image::ReadPng(const std::filesystem::path& path) {
  int width = 0;
  int height = 0;
  // Four channels are asked for whatever the file holds, which the steps of four below depend on.
  // The deleter frees stb's buffer even if building the image throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
      stbi_load(path.c_str(), &width, &height, nullptr, kChannels), stbi_image_free);
  if (!bytes) throw std::runtime_error("cannot read " + path.string());

  Image image(width, height);
  const stbi_uc* next = bytes.get();
  for (glm::vec4& pixel : image.m_Pixels) {
    pixel = glm::vec4(next[0], next[1], next[2], next[3]) / 255.0f;
    next += kChannels;
  }
  return image;
}

std::string Image::EncodePng() const {
  std::vector<glm::u8vec4> bytes;
  bytes.reserve(m_Pixels.size());
  // Adding 0.5 before the cut to a byte rounds: 0.5 becomes 127.5 + 0.5 = 128. Clamping first
  // keeps the sum at 255.5 or less, which still fits a byte.
  for (const glm::vec4& pixel : m_Pixels) bytes.emplace_back(glm::clamp(pixel, 0.0f, 1.0f) * 255.0f + 0.5f);

  std::string png;
  const auto append = [](void* text, void* data, int size) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
  };
  if (!stbi_write_png_to_func(append, &png, m_Width, m_Height, kChannels, bytes.data(), 0)) {
    throw std::runtime_error("cannot encode a picture");
  }
  return png;
}

void Image::WritePng(const std::filesystem::path& path) const { WriteWholeFile(path, EncodePng()); }

std::optional<glm::vec4> ParseHexColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
  // refused.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // "#FF0000" becomes 0xFF0000FF, so both lengths end with red in the top byte and alpha in the
  // lowest.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  return glm::vec4(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.0f;
}

}  // namespace zelmar
