#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelmar {

class Object;
class Type;

/// Names one object for good: serials rise in order of creation and are never used twice.
struct Handle {
  /// The object, or null when the handle is unset or the object has been destroyed.
  Object* Find() const;

  std::uint32_t slot = 0;
  std::uint32_t serial = 0;
};

/// Anything that a `Ref` can point at. Objects belong to the main thread.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  virtual const std::string& Name() const = 0;
  /// How log lines call this object.
  virtual std::string Label() const;
  const Type& ReflectedType() const;

  Handle GetHandle() const { return m_Handle; }
  /// True between an object's destruction and the end of that frame, when its memory goes.
  bool IsDestroyed() const { return m_Handle.Find() == nullptr; }

 protected:
  /// Makes every reference to this object test false.
  void Retire();

 private:
  friend struct Handle;

  struct Slot {
    Object* object;
    std::uint32_t serial;
  };
  static inline constinit std::vector<Slot> s_Slots;

  Handle m_Handle;
  mutable const Type* m_Type = nullptr;
};

inline Object* Handle::Find() const {
  if (serial == 0) return nullptr;
  const Object::Slot& entry = Object::s_Slots[slot];
  return entry.serial == serial ? entry.object : nullptr;
}

}  // namespace zelmar
