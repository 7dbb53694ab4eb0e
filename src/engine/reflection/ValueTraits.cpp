/*
 * Turns data values into engine types and back. Scalars lean on Value's own checks, vectors and
 * rectangles go through ReadVector, and curves and gradients walk their keys with ReadItems, which
 * adds positions to errors. What the writers produce has a shape that the readers accept, so a
 * change to one side needs the same change on the other. Failures leave as DataError, thrown at
 * the value that did not fit.
 */
#include "engine/reflection/ValueTraits.h"

#include <fmt/core.h>

#include "engine/math/Curve.h"
#include "engine/math/Shapes.h"

namespace zelmar {
namespace {

Vec4 ReadVector(const Value& value, int count) {
  // This must come before AsNumbers, which would turn 2 into (2, 0, 0, 0) with a count of 1. Here
  // 2 fills all four parts, while the one-item list {2} is refused for a Vec3.
  if (value.IsNumber()) return Vec4(value.AsFloat());
  const Value::Numbers numbers = value.AsNumbers();
  if (numbers.count != count) value.ThrowExpected(fmt::format("{} numbers", count));
  return numbers.values;
}

bool IsListOfLists(const Value& value) {
  // Tells gradient keys from a single colour: {{0, "#FF0000"}} starts with a table, {1, 0, 0} does
  // not. An empty list counts as keys and gives a gradient without any.
  return value.IfTable() && (value.AsList().empty() || value.AsList().front().IfTable());
}

}  // namespace

void ReadValue(const Value& value, Value& to) { to = value; }
void ReadValue(const Value& value, bool& to) { to = value.AsBool(); }
void ReadValue(const Value& value, std::int64_t& to) { to = value.AsInteger(); }
void ReadValue(const Value& value, float& to) { to = value.AsFloat(); }
void ReadValue(const Value& value, double& to) { to = value.AsNumber(); }
void ReadValue(const Value& value, std::string& to) { to = value.AsText(); }
void ReadValue(const Value& value, Vec2& to) { to = ReadVector(value, 2); }
void ReadValue(const Value& value, Vec3& to) { to = ReadVector(value, 3); }
void ReadValue(const Value& value, Vec4& to) { to = ReadVector(value, 4); }
void ReadValue(const Value& value, Quat& to) { to = Euler(FromValue<Vec3>(value)); }

void ReadValue(const Value& value, int& to) {
  // AsInteger has already refused fractions; this refuses whole numbers an int cannot hold, such
  // as 3000000000.
  if (!std::in_range<int>(value.AsInteger())) value.ThrowExpected("a whole number of 32 bits");
  to = static_cast<int>(value.AsInteger());
}

void ReadValue(const Value& value, Color& to) {
  if (const auto* text = value.If<std::string>()) {
    const std::optional<Color> color = Color::Parse(*text);
    if (!color) value.ThrowExpected("a colour such as \"#FBE25D\"");
    to = *color;
    return;
  }
  const auto [parts, count] = value.AsNumbers();
  // Unlike a vector, a colour cannot be a single number, as that arrives with a count of 1. Three
  // parts get an alpha of 1.
  if (count < 3) value.ThrowExpected("a colour");
  to = {parts.r, parts.g, parts.b, count == 4 ? parts.a : 1};
}

void ReadValue(const Value& value, Rect& to) {
  const Vec4 edges = ReadVector(value, 4);
  to = {{edges.x, edges.y}, {edges.z, edges.w}};
}

void ReadValue(const Value& value, Curve& to) {
  if (value.IsNumber()) {
    to = Curve::Constant(value.AsFloat());
    return;
  }
  std::vector<Curve::Key> keys;
  ReadItems(value, [&keys](const Value& item) {
    const auto [parts, count] = item.AsNumbers();
    // Slopes are optional: {0, 1} leaves both unset, {0, 1, 2} sets the incoming one to 2, and a
    // fourth number sets the outgoing one.
    if (count < 2) item.ThrowExpected("{time, value}");
    Curve::Key& key = keys.emplace_back(Curve::Key{parts[0], parts[1]});
    if (count > 2) key.inSlope = parts[2];
    if (count > 3) key.outSlope = parts[3];
  });
  to = Curve(std::move(keys));
}

void ReadValue(const Value& value, Gradient& to) {
  if (!IsListOfLists(value)) {
    to = Gradient({{0, FromValue<Color>(value)}});
    return;
  }
  std::vector<Gradient::Key> keys;
  ReadItems(value, [&keys](const Value& item) {
    if (item.AsList().size() != 2) item.ThrowExpected("{time, colour}");
    keys.push_back({item.AsList()[0].AsFloat(), FromValue<Color>(item.AsList()[1])});
  });
  to = Gradient(std::move(keys));
}

Value WriteValue(Quat from) { return EulerAngles(from); }

Value WriteValue(const Rect& from) { return Vec4(from.min, from.max); }

Value WriteValue(const Curve& from) {
  Table keys;
  // Both slopes are read without a check, so a curve's keys must have them set. Each key is
  // written as four numbers, which the reader takes back as time, value and slopes.
  for (const auto& key : from.Keys())
    keys.items.emplace_back(Vec4(key.time, key.value, *key.inSlope, *key.outSlope));
  return keys;
}

Value WriteValue(const Gradient& from) {
  Table keys;
  for (const auto& key : from.Keys()) keys.items.emplace_back(Table{.items = {key.time, key.color}});
  return keys;
}

int ReadEnumerator(const Value& value, std::span<const std::string_view> names) {
  // Numbers skip the names because ValueTraits writes a value without a name as its number.
  if (value.IsNumber()) return FromValue<int>(value);
  const auto* text = value.If<std::string>();
  // An empty name marks a value that has none, so empty text must not match it. With the names
  // "Low", "" and "High", the text "High" gives 2.
  const auto found = text && !text->empty() ? std::find(names.begin(), names.end(), *text) : names.end();
  if (found != names.end()) return static_cast<int>(found - names.begin());

  std::string choices = "one of";
  for (const std::string_view name : names) {
    if (!name.empty()) choices += fmt::format(" \"{}\"", name);
  }
  value.ThrowExpected(choices);
}

void ReadRecord(const Type& type, void* to, const Value& value, const ReadScope& scope) {
  // The type gathers its errors in a list, and only the first is passed on.
  const std::vector<DataError> errors = type.Read(to, value.AsTable(), scope);
  if (!errors.empty()) throw DataError(errors.front());
}

void ReadItems(const Value& list, const std::function<void(const Value&)>& readItem) {
  const std::vector<Value>& items = list.AsList();
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The first bad item ends the reading, though earlier ones have already reached the callback.
    // Positions count from 1, so index 2 is reported as "item 3".
    try {
      readItem(items[i]);
    } catch (const DataError& error) {
      throw error.Within(fmt::format("item {}", i + 1));
    }
  }
}

}  // namespace zelmar
