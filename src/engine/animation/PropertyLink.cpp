/*
 * Binds a textual path to a reflected field and reads or writes it as four numbers, so that
 * callers can blend it without knowing its type. A link to one part reads the whole value back on
 * writing and replaces that one number.
 */
#include "engine/animation/PropertyLink.h"

namespace zelmar {

PropertyLink::PropertyLink(Object& object, std::string_view path) {
  constexpr std::string_view kParts = "xyzwrgba";
  // "position.y" gives part 1 of "position". In "color.b" the letter has index 6, and 6 % 4 gives
  // part 2.
  if (path.size() > 2 && path[path.size() - 2] == '.' && kParts.find(path.back()) != kParts.npos) {
    m_Part = static_cast<int>(kParts.find(path.back()) % 4);
    path.remove_suffix(2);
  }
  const MemberPath member = MemberPath::Find(object, path);
  m_Owner = member.owner;
  m_Field = &member.Field();
}

Vec4 PropertyLink::Get() const {
  const Vec4 numbers = m_Field->Get(*m_Owner).AsNumbers().values;
  // A single part fills all four numbers, so that after blending it is found in x, where Set
  // looks.
  return m_Part == kWhole ? numbers : Vec4(numbers[m_Part]);
}

void PropertyLink::Set(Vec4 numbers) const {
  const Value current = m_Field->Get(*m_Owner);
  if (current.If<std::int64_t>()) return SetValue(RoundToInt(numbers.x));
  if (current.IsNumber()) return SetValue(numbers.x);

  Value::Numbers next = current.AsNumbers();
  if (m_Part == kWhole) {
    next.values = numbers;
  } else {
    next.values[m_Part] = numbers.x;
  }
  SetValue(next);
}

}  // namespace zelmar
