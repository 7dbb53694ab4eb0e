/*
 * Gives each object a table slot and a fresh serial; clearing the slot makes old handles find
 * nothing, even after its reuse.
 */
#include "engine/core/Object.h"

#include <fmt/core.h>

#include "engine/reflection/Type.h"

namespace zelmar {
namespace {
constinit std::vector<std::uint32_t> g_FreeSlots;
std::uint32_t g_LastSerial = 0;
}  // namespace

Object::Object() {
  if (g_FreeSlots.empty()) {
    g_FreeSlots.push_back(static_cast<std::uint32_t>(s_Slots.size()));
    s_Slots.emplace_back();
  }
  m_Handle = {g_FreeSlots.back(), ++g_LastSerial};
  g_FreeSlots.pop_back();
  s_Slots[m_Handle.slot] = {this, m_Handle.serial};
}

Object::~Object() { Retire(); }

std::string Object::Label() const { return fmt::format("{} \"{}\"", ReflectedType().Name(), Name()); }

const Type& Object::ReflectedType() const {
  // Looked up on first use, since typeid in the base constructor would not yet see the derived
  // class.
  if (!m_Type) m_Type = &Type::Of(typeid(*this));
  return *m_Type;
}

void Object::Retire() {
  // The destructor may follow an earlier Retire, and freeing the slot twice would give it to two
  // objects.
  if (IsDestroyed()) return;
  s_Slots[m_Handle.slot] = {};
  g_FreeSlots.push_back(m_Handle.slot);
}

}  // namespace zelmar
