#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/resources/ShaderParameters.h"

namespace zelmar {

/// The GLSL of data/shaders/NAME.glsl, for both stages. It is compiled when it is first drawn with.
/// docs/authoring.md describes the file.
class Shader : public Object {
 public:
  /// Throws a `DataError` when the file or one that it includes is missing.
  static std::unique_ptr<Shader> LoadFile(const std::string& name);

  const std::string& Name() const override { return m_Name; }
  /// With the included files spliced in and the uniforms' initial values taken out.
  const std::string& Source() const { return m_Source; }
  /// The file and line, as "shaders/lit.glsl:12", of a line number that a compiler gave; empty if none fits.
  std::string PlaceOf(int line) const;
  /// The uniforms' initial values.
  const ShaderParameters& Defaults() const { return m_Defaults; }

 private:
  void Include(const std::string& file);
  std::string TakeDefault(std::string_view line);

  std::string m_Name;
  std::string m_Source;
  std::vector<std::string> m_Files;
  ShaderParameters m_Defaults;
};

}  // namespace zelmar
