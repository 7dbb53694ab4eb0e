/*
 * Assembles one GLSL text from a shader file, the common file and whatever they include. Include
 * works recursively, appending to m_Source line by line, while TakeDefault moves the initial
 * values of uniforms into m_Defaults. A file's position in m_Files sets its range of line numbers,
 * which PlaceOf uses to turn a compiler's line back into a file and line.
 */
#include "engine/render/resources/Shader.h"

#include <fstream>

#include <fmt/core.h>

#include "engine/core/Text.h"
#include "engine/data/Assets.h"

namespace zelmar {
namespace {

// Compilers do not reliably tell the files apart, so each file has its own range of line numbers.
constexpr int kLinesPerFile = 10'000;

/// The text between the first `open` and the last `close`; all of it when either is missing.
std::string_view Between(std::string_view text, char open, char close) {
  const std::size_t first = text.find(open);
  const std::size_t last = text.rfind(close);
  // A single quote mark is found as both first and last, and then the whole text is returned.
  return first < last && last != text.npos ? text.substr(first + 1, last - first - 1) : text;
}

/// "0.5", "vec3(1.0)" or "vec2(0.0, 1.0)".
Vec4 ParseConstant(std::string_view text) {
  const std::vector<std::string> parts = Split(Between(text, '(', ')'), ',');
  Vec4 vector;
  for (std::size_t i = 0; i < 4; ++i) {
    // The last part fills the components that are left: "0.5" gives 0.5 four times, and "vec2(0.0,
    // 1.0)" gives (0, 1, 1, 1).
    const std::optional<double> number = ParseReal(parts[std::min(i, parts.size() - 1)]);
    if (!number) throw DataError("a uniform's initial value must be made of plain numbers");
    vector[static_cast<int>(i)] = static_cast<float>(*number);
  }
  return vector;
}

}  // namespace

std::unique_ptr<Shader> Shader::LoadFile(const std::string& name) {
  auto shader = std::make_unique<Shader>();
  shader->m_Name = name;
  shader->Include("include/common.glsl");
  shader->Include(name + ".glsl");
  return shader;
}

std::string Shader::PlaceOf(int line) const {
  const int file = line / kLinesPerFile;
  if (line <= 0 || file >= std::ssize(m_Files)) return {};
  return fmt::format("{}:{}", m_Files[file], line % kLinesPerFile);
}

void Shader::Include(const std::string& file) {
  const std::string path = "shaders/" + file;
  // Each file goes in once. Its path is listed before its lines are read, so files that include
  // each other do not recurse forever.
  if (std::find(m_Files.begin(), m_Files.end(), path) != m_Files.end()) return;
  std::ifstream stream(Assets::Files().Locate(path));
  if (!stream) throw DataError("there is no file " + path);

  const int lineBefore = static_cast<int>(m_Files.size()) * kLinesPerFile;
  m_Files.push_back(path);
  m_Source += fmt::format("#line {}\n", lineBefore + 1);
  std::string line;
  for (int lineNumber = 1; std::getline(stream, line); ++lineNumber) {
    try {
      if (line.starts_with("#include")) {
        Include(std::string(Between(line, '"', '"')));
        // The included text left the numbering in another file's range; this returns it to the
        // line after the #include.
        m_Source += fmt::format("#line {}\n", lineBefore + lineNumber + 1);
      } else {
        m_Source += TakeDefault(line) + '\n';
      }
    } catch (const DataError& error) {
      throw error.Within(fmt::format("{}:{}", path, lineNumber));
    }
  }
}

// GLSL ES has no initial values for uniforms.
std::string Shader::TakeDefault(std::string_view line) {
  const std::size_t equals = line.find('=');
  const std::size_t end = line.find(';');
  // Also passes over a line whose '=' comes only after the semicolon, as in a trailing remark.
  if (!line.starts_with("uniform ") || equals >= end) return std::string(line);
  // Without the trim, the last space would be the one before '=' and the name would come out
  // empty.
  const std::string_view declaration = Trim(line.substr(0, equals));
  m_Defaults.SetVector(declaration.substr(declaration.rfind(' ') + 1),
                       ParseConstant(line.substr(equals + 1, end - equals - 1)));
  return std::string(declaration) + ';';
}

}  // namespace zelmar
