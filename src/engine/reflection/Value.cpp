/*
 * Checks and converts the loosely typed contents of data, and words the errors when they do not
 * fit. The `As` functions look for the variant's matching alternative and otherwise end in
 * ThrowExpected, which sets the wanted kind beside a short summary of what is there. A table
 * brings its own place to the error. For other values callers add context and place on the way
 * out, through Within and InFile.
 */
#include "engine/reflection/Value.h"

#include <mutex>
#include <set>

#include <fmt/core.h>

namespace zelmar {

SourcePlace::SourcePlace(std::string_view file, int line) : line(line) {
  if (file.empty()) return;
  static std::mutex guard;
  // Places hold views into these strings, so the caller's text may go away. A set's nodes never
  // move, which keeps earlier views valid as names are added; erasing a name would break them.
  static std::set<std::string, std::less<>> names;
  const std::lock_guard lock(guard);
  const auto known = names.find(file);
  this->file = known != names.end() ? *known : *names.emplace(file).first;
}

Value::Value(Table table) : m_Data(std::make_shared<const Table>(std::move(table))) {}

const Table* Value::IfTable() const {
  const auto* table = If<std::shared_ptr<const Table>>();
  return table ? table->get() : nullptr;
}

bool Value::AsBool() const {
  if (const auto* flag = If<bool>()) return *flag;
  ThrowExpected("true or false");
}

std::int64_t Value::AsInteger() const {
  // This is 2^53, up to which a double holds every whole number exactly. So 3.0 gives 3, while
  // 2.5, 1e300, infinity and NaN are refused.
  constexpr double kLargestExact = 9007199254740992.0;
  if (const auto* integer = If<std::int64_t>()) return *integer;
  const auto* real = If<double>();
  if (real && std::abs(*real) <= kLargestExact && *real == std::floor(*real))
    return static_cast<std::int64_t>(*real);
  ThrowExpected("a whole number");
}

double Value::AsNumber() const {
  if (const auto* real = If<double>()) return *real;
  if (const auto* integer = If<std::int64_t>()) return static_cast<double>(*integer);
  ThrowExpected("a number");
}

const std::string& Value::AsText() const {
  if (const auto* text = If<std::string>()) return *text;
  ThrowExpected("a text");
}

Value::Numbers Value::AsNumbers() const {
  if (const auto* numbers = If<Numbers>()) return *numbers;
  if (IsNumber()) return {Vec4(AsFloat(), 0, 0, 0), 1};
  // Asking for a table first gives a text or a flag this message instead of AsList's. The limit of
  // four keeps the loop below inside the Vec4.
  if (!IfTable() || AsList().empty() || AsList().size() > 4) ThrowExpected("a list of up to four numbers");
  Numbers numbers;
  for (const Value& item : AsList()) numbers.values[numbers.count++] = item.AsFloat();
  return numbers;
}

const Table& Value::AsTable() const {
  const Table* table = IfTable();
  if (!table || table->kind != Table::Kind::Plain) ThrowExpected("a table");
  return *table;
}

const std::vector<Value>& Value::AsList() const {
  const Table* table = IfTable();
  if (!table || table->kind != Table::Kind::Plain || !table->fields.empty()) ThrowExpected("a list");
  return table->items;
}

void Value::ThrowExpected(std::string_view expected) const {
  const Table* table = IfTable();
  throw DataError(fmt::format("expected {}, found {}", expected, Summary()),
                  table ? table->place : SourcePlace());
}

std::string Value::Summary() const {
  if (IsNil()) return "nothing";
  if (IsNumber()) return fmt::format("{}", AsNumber());
  if (const auto* flag = If<bool>()) return *flag ? "true" : "false";
  if (const auto* text = If<std::string>()) return fmt::format("\"{}\"", *text);
  if (const auto* numbers = If<Numbers>()) return fmt::format("{} numbers", numbers->count);
  if (const auto* handle = If<Handle>()) return handle->Find() ? handle->Find()->Label() : "no object";

  const Table& table = *IfTable();
  if (table.kind == Table::Kind::Typed) return table.type + " {...}";
  if (table.kind != Table::Kind::Plain) return fmt::format("a description of or link to \"{}\"", table.name);
  return table.fields.empty() ? fmt::format("a list of {}", table.items.size()) : "a table with named fields";
}

const Value* Table::Find(std::string_view field) const {
  // Fields are searched in order, so the first of two with the same name wins.
  for (const auto& [key, value] : fields) {
    if (key == field) return &value;
  }
  return nullptr;
}

DataError::DataError(std::string cause, SourcePlace place)
    : m_Cause(std::move(cause)),
      m_Place(std::move(place)),
      m_Message(m_Place.file.empty() ? m_Cause
                : m_Place.line == 0  ? fmt::format("{}: {}", m_Place.file, m_Cause)
                                     : fmt::format("{}:{}: {}", m_Place.file, m_Place.line, m_Cause)) {}

// Contexts pile up from the inside out: "item 2", then "keys", gives "keys: item 2: expected a
// number, found nothing".
DataError DataError::Within(std::string_view context, const SourcePlace& place) const {
  return DataError(fmt::format("{}: {}", context, m_Cause), m_Place.file.empty() ? place : m_Place);
}

DataError DataError::InFile(const std::string& file) const {
  return m_Place.file.empty() ? DataError(m_Cause, {file}) : *this;
}

}  // namespace zelmar
