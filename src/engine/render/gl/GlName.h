/*
 * Ties an OpenGL name to a C++ object's lifetime: the constructor generates it and the destructor
 * deletes it, so both need the context to be current.
 */
#pragma once

namespace zelmar {

/// Owns one OpenGL object.
class GlName {
 public:
  using Generate = void (*)(int, unsigned*);
  using Delete = void (*)(int, const unsigned*);

  GlName(Generate generate, Delete destroy) : m_Delete(destroy) { generate(1, &m_Name); }
  // A copy would delete the same name a second time.
  GlName(const GlName&) = delete;
  GlName& operator=(const GlName&) = delete;
  ~GlName() { m_Delete(1, &m_Name); }

  operator unsigned() const { return m_Name; }

 private:
  Delete m_Delete;
  unsigned m_Name = 0;
};

}  // namespace zelmar
