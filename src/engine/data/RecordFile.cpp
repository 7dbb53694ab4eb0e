/*
 * Carries records to and from JSON files in the profile. Saving turns the record into a `Value`
 * through its type, then into JSON; loading goes back the same way and lets the type put the
 * fields into the record. The two conversions recurse through tables, and a value with no JSON
 * form becomes null.
 */
#include "engine/data/RecordFile.h"

#include "engine/Engine.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/storage/Profile.h"

namespace zelmar {
namespace {

std::string FileName(std::string_view name) { return fmt::format("records/{}.json", name); }

Profile& CurrentProfile() { return Engine::Get().GetPlatform().GetProfile(); }

Json TableToJson(const Table& table) {
  // A table with no fields becomes an array, even when it is empty; one with fields becomes an
  // object of those alone.
  if (table.fields.empty()) {
    Json::Array items;
    for (const Value& item : table.items) items.push_back(ToJson(item));
    return items;
  }
  Json::Object members;
  for (const auto& [name, field] : table.fields) {
    if (Json json = ToJson(field); !json.IsNull()) members.emplace_back(name, std::move(json));
  }
  return members;
}

}  // namespace

Json ToJson(const Value& value) {
  if (const auto* flag = value.If<bool>()) return *flag;
  if (const auto* integer = value.If<std::int64_t>()) return *integer;
  if (const auto* text = value.If<std::string>()) return *text;
  if (const auto* real = value.If<double>()) {
    // Most reals began as floats, and read better with a float's digits.
    return *real == value.AsFloat() ? Json(value.AsFloat()) : Json(*real);
  }
  if (const auto* numbers = value.If<Value::Numbers>()) {
    Json::Array parts;
    for (int i = 0; i < numbers->count; ++i) parts.emplace_back(numbers->values[i]);
    return parts;
  }
  return value.IfTable() ? TableToJson(*value.IfTable()) : Json();
}

Value FromJson(const Json& json) {
  if (const auto flag = json.As<bool>()) return *flag;
  if (const auto integer = json.As<std::int64_t>()) return *integer;
  if (const auto real = json.As<double>()) return *real;
  if (auto text = json.As<std::string>()) return std::move(*text);
  if (json.IsNull()) return {};

  Table table;
  for (const Json& item : json.Items()) table.items.push_back(FromJson(item));
  for (const auto& [name, member] : json.Members()) table.fields.emplace_back(name, FromJson(member));
  return table;
}

bool SaveRecord(std::string_view name, const Type& type, const void* record) {
  const Json fields = ToJson(type.Write(record));
  // A record with nothing to write comes out as an empty array, while LoadRecord asks for an
  // object, so {} is saved instead.
  return CurrentProfile().Save(FileName(name), fields.IsObject() ? fields : Json::Object());
}

bool LoadRecord(std::string_view name, const Type& type, void* record) {
  const std::optional<Json> saved = CurrentProfile().Load(FileName(name), &Json::IsObject);
  if (!saved) return false;
  // Each misfit is only logged, so the result is true even when some fields kept their old values.
  for (const DataError& error : type.Read(record, FromJson(*saved).AsTable(), {})) {
    LogWarning("{}: {}", FileName(name), error.what());
  }
  return true;
}

}  // namespace zelmar
