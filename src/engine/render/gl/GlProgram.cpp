/*
 * Builds a program from one shader source and feeds it uniforms. The constructor compiles the
 * source once for each stage, links the result and lists the active uniforms, sorting samplers
 * from plain values; a failure in any of these steps is logged and leaves the program unusable.
 * For drawing, Use has to come before the matrices and values are set, because they go to the
 * program in use.
 */
#include "engine/render/gl/GlProgram.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Text.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

// The version directive must come before all else, so a shader's source cannot bring its own.
constexpr const char* kPreamble =
    "#version 300 es\n"
    "precision highp float; precision highp int; precision highp sampler2D; precision highp samplerCube;\n";
constexpr GLsizei kLongestText = 1024;

std::string FirstLineOfLog(GLuint object, void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
  std::array<char, kLongestText> log{};
  getLog(object, kLongestText, nullptr, log.data());
  return Split(log.data(), '\n').front();
}

/// Drivers give a place as "0:14".
std::string WithFileName(const std::string& message, const Shader& shader) {
  constexpr std::string_view kBeforeLine = "0:";
  const std::size_t found = message.find(kBeforeLine);
  if (found == message.npos) return message;
  const std::size_t first = found + kBeforeLine.size();
  const std::size_t end = std::min(message.find_first_not_of("0123456789", first), message.size());
  const std::string place = shader.PlaceOf(ParseInt(message.substr(first, end - first)).value_or(0));
  return place.empty() ? message : place + message.substr(end);
}

/// Keeps normals at right angles to a stretched surface. They come out with any length.
glm::mat3 NormalMatrix(const glm::mat3& m) {
  // These cross products are the inverse transpose times the determinant, so nothing is divided;
  // the sign undoes the flip of a mirroring matrix. A scale of (2, 1, 1) turns the normal (1, 1,
  // 0) into (1, 2, 0), still at right angles to the stretched tangent (2, -1, 0).
  return glm::mat3(Cross(m[1], m[2]), Cross(m[2], m[0]), Cross(m[0], m[1])) * Sign(glm::determinant(m));
}

}  // namespace

void GlProgram::VectorUniform::Set(Vec4 value) const {
  switch (type) {
    case GL_FLOAT: return glUniform1fv(location, 1, &value.x);
    case GL_FLOAT_VEC2: return glUniform2fv(location, 1, &value.x);
    case GL_FLOAT_VEC3: return glUniform3fv(location, 1, &value.x);
    case GL_FLOAT_VEC4: return glUniform4fv(location, 1, &value.x);
    // Integers and booleans are held as floats too, and take x rounded.
    default: return glUniform1i(location, RoundToInt(value.x));
  }
}

GlProgram::GlProgram(const Shader& shader) : m_Program(glCreateProgram()) {
  // The error stops here so that the object is still completed: its destructor then deletes the
  // program, and the device can keep it as one that failed.
  try {
    AddStage(shader, GL_VERTEX_SHADER);
    AddStage(shader, GL_FRAGMENT_SHADER);
    Link();
    FindUniforms();
    m_Usable = true;
  } catch (const std::runtime_error& error) {
    LogError("the shader \"{}\" does not compile: {}", shader.Name(), error.what());
  }
}

GlProgram::~GlProgram() { glDeleteProgram(m_Program); }

void GlProgram::Use() const { glUseProgram(m_Program); }

void GlProgram::SetMatrices(const Mat4& objectToWorld, const Mat4& offsetToClip, Vec3 camera) const {
  Mat4 objectToOffset = objectToWorld;
  // Subtracting the camera first keeps precision far from the origin: an object at x = 100000 seen
  // from 99999 enters the projection as 1, not as two large numbers that have to cancel.
  objectToOffset[3] -= Vec4(camera, 0);
  glUniformMatrix4fv(m_ObjectToWorld, 1, GL_FALSE, glm::value_ptr(objectToWorld));
  glUniformMatrix3fv(m_NormalToWorld, 1, GL_FALSE, glm::value_ptr(NormalMatrix(objectToWorld)));
  glUniformMatrix4fv(m_ObjectToClip, 1, GL_FALSE, glm::value_ptr(offsetToClip * objectToOffset));
  glUniformMatrix4fv(m_OffsetToClip, 1, GL_FALSE, glm::value_ptr(offsetToClip));
}

void GlProgram::AddStage(const Shader& shader, unsigned stage) const {
  const std::array pieces = {kPreamble, stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n",
                             shader.Source().c_str()};
  const GLuint object = glCreateShader(stage);
  glShaderSource(object, pieces.size(), pieces.data(), nullptr);
  glCompileShader(object);
  // Once attached, it lasts as long as the program.
  glAttachShader(m_Program, object);
  // Done before the status check, so that a failed compile does not leave the object behind.
  glDeleteShader(object);

  GLint compiled = GL_FALSE;
  glGetShaderiv(object, GL_COMPILE_STATUS, &compiled);
  if (!compiled) throw std::runtime_error(WithFileName(FirstLineOfLog(object, glGetShaderInfoLog), shader));
}

void GlProgram::Link() const {
  glLinkProgram(m_Program);
  GLint linked = GL_FALSE;
  glGetProgramiv(m_Program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error(FirstLineOfLog(m_Program, glGetProgramInfoLog));
}

void GlProgram::FindUniforms() {
  Use();
  m_ObjectToWorld = glGetUniformLocation(m_Program, "_ObjectToWorld");
  m_NormalToWorld = glGetUniformLocation(m_Program, "_NormalToWorld");
  m_ObjectToClip = glGetUniformLocation(m_Program, "_ObjectToClip");
  m_OffsetToClip = glGetUniformLocation(m_Program, "_OffsetToClip");

  GLint count = 0;
  glGetProgramiv(m_Program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    std::array<char, kLongestText> name{};
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(m_Program, i, kLongestText, nullptr, &length, &type, name.data());
    const GLint location = glGetUniformLocation(m_Program, name.data());
    if (type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE) {
      // The unit is the sampler's coming index in m_Textures, so the list's order must not change
      // afterwards. GlDevice::Draw binds by the same index.
      glUniform1i(location, static_cast<GLint>(m_Textures.size()));
      m_Textures.push_back({name.data(), type == GL_SAMPLER_CUBE});
    } else if (type != GL_FLOAT_MAT3 && type != GL_FLOAT_MAT4) {
      m_Vectors.push_back({name.data(), location, type});
    }
  }
}

}  // namespace zelmar
