#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/math/Color.h"

namespace zelmar {

using PixelSize = glm::ivec2;

/// A colour of eight bits a channel.
struct Pixel {
  static Pixel From(Color color);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Pixel&) const = default;

  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// A picture in memory, bottom row first. Reads beyond an edge give the edge; writes there are dropped.
class Pixels {
 public:
  /// Both throw an error that names the file and the cause.
  static Pixels ReadPng(const std::filesystem::path& file);
  static PixelSize MeasurePng(const std::filesystem::path& file);

  explicit Pixels(PixelSize size = {1, 1}, Color fill = kClear);

  PixelSize Size() const { return m_Size; }
  std::span<Pixel> All() { return m_Pixels; }
  std::span<const Pixel> All() const { return m_Pixels; }

  Color Get(int x, int y) const;
  void Set(int x, int y, Color color);
  /// Blends the four nearest pixels; (0, 0) and (1, 1) are the picture's outer corners. Equal pixels give
  /// exactly their value.
  Color Sample(float u, float v) const;

  void FlipRows();
  /// Leaves out the alpha. Throws when the file cannot be written.
  void WritePng(const std::filesystem::path& file) const;

 private:
  PixelSize m_Size;
  std::vector<Pixel> m_Pixels;
};

}  // namespace zelmar
