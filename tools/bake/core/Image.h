#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace zelmar {

/// Rows of pixels from the top down: red, green, blue and straight alpha, each from 0 to 1.
class Image {
 public:
  Image(int width, int height, glm::vec4 fill = {0, 0, 0, 1});

  static Image ReadPng(const std::filesystem::path& path);

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  glm::vec4& At(int x, int y) { return m_Pixels[y * m_Width + x]; }
  const glm::vec4& At(int x, int y) const { return m_Pixels[y * m_Width + x]; }

  /// Eight bits a channel, rounded to the nearest: a value of n / 255 is stored as exactly n.
  std::string EncodePng() const;
  void WritePng(const std::filesystem::path& path) const;

 private:
  int m_Width;
  int m_Height;
  std::vector<glm::vec4> m_Pixels;
};

/// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<glm::vec4> ParseHexColor(std::string_view text);

}  // namespace zelmar
