#pragma once

#include <string_view>

#include "engine/reflection/TypeInfo.h"
#include "platform/Json.h"

namespace zelmar {

/// References and events are left out: they mean nothing in another run.
Json ToJson(const Value& value);
Value FromJson(const Json& json);

bool SaveRecord(std::string_view name, const Type& type, const void* record);
bool LoadRecord(std::string_view name, const Type& type, void* record);

/// Saves the record's listed fields as records/NAME.json in the profile. A failure is logged.
template <Record T>
bool SaveRecord(std::string_view name, const T& record) {
  return SaveRecord(name, TypeOf<T>(), &record);
}

/// False if nothing was saved under the name. Fields that the file lacks, or that no longer fit, keep their
/// values.
template <Record T>
bool LoadRecord(std::string_view name, T& record) {
  return LoadRecord(name, TypeOf<T>(), &record);
}

}  // namespace zelmar
