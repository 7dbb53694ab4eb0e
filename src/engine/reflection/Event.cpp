/*
 * Turns `call(...)` entries from data into calls that are ready to run, and runs them when an
 * event is raised. `Read` gathers them through `Collect`, and the constructor of `Call` looks up
 * the target, the member and the constants once, so that `Run` needs no scope. The finished list
 * is never changed in place: `Remapped` and `RemoveDead` build a new one, because others may still
 * share the old.
 */
#include "engine/reflection/Event.h"

#include <fmt/core.h>

#include "engine/reflection/TypeInfo.h"

namespace zelmar {
namespace {

// Sends each handle through `CopyOf`, also those nested in tables at any depth. Other values come
// back unchanged.
Value Remap(const Value& value, const CopyMap& copies) {
  if (const auto* handle = value.If<Handle>()) return CopyOf(Ref<Object>(handle->Find()), copies);
  if (!value.IfTable()) return value;
  Table table = *value.IfTable();
  for (Value& item : table.items) item = Remap(item, copies);
  for (auto& [name, field] : table.fields) field = Remap(field, copies);
  return table;
}

}  // namespace

/// Calls an operation or sets a field, with constant arguments or, given none, with the event's.
struct WiredCalls::Call {
  Call(const Table& description, const ReadScope& scope, int passedCount) {
    // The first item names the object, the call's own name gives the member, and the items after
    // the first are the constant arguments.
    const Ref<Object> named = FromValue<Ref<Object>>(description.items.front(), scope);
    const MemberPath path = MemberPath::Find(*named, description.name);
    const std::span<const Value> given = std::span(description.items).subspan(1);
    const Type& type = path.owner->ReflectedType();
    target = path.owner;

    // Without constants, the operation that takes most of the event's arguments wins: for an event
    // with two, this tries 2 and then 1 parameters, and the line after the loop tries 0. With
    // constants the loop is skipped, and only an exact count fits.
    for (int count = given.empty() ? passedCount : 0; count > 0 && !operation; --count) {
      operation = type.FindOperation(path.member, count);
    }
    if (!operation) operation = type.FindOperation(path.member, static_cast<int>(given.size()));
    if (operation) {
      for (std::size_t i = 0; i < given.size(); ++i)
        constants.push_back(operation->parameters[i](given[i], scope));
      return;
    }

    field = type.FindField(path.member);
    // A field needs exactly one value to set: a single constant, or else the first argument of the
    // event. `Run` relies on this when it takes the front of its arguments.
    if (!field || !field->read || given.size() > 1 || (given.empty() && passedCount == 0)) {
      throw DataError(fmt::format("{} has no operation or field \"{}\" that takes {} arguments", type.Name(),
                                  path.member, given.size()));
    }
    if (!given.empty()) constants.push_back(field->resolve(given.front(), scope));
  }

  void Run(std::span<const Value> passed) const {
    // Checked at each run, since an earlier call in the same list may have destroyed the target.
    if (!target) return;
    const std::span<const Value> arguments = constants.empty() ? passed : constants;
    if (operation) {
      operation->Invoke(*target, arguments);
    } else {
      field->Set(*target, arguments.front());
    }
  }

  Ref<Object> target;
  const OperationInfo* operation = nullptr;
  const FieldInfo* field = nullptr;
  std::vector<Value> constants;
};

void WiredCalls::Read(const Value& value, const ReadScope& scope, int passedCount) {
  std::vector<Call> calls;
  Collect(value, scope, passedCount, calls);
  // `IsEmpty` looks only at the pointer, so a list without calls must be stored as null. If
  // `Collect` throws, the old calls are still in place.
  m_Calls = calls.empty() ? nullptr : std::make_shared<const std::vector<Call>>(std::move(calls));
}

void WiredCalls::Collect(const Value& value, const ReadScope& scope, int passedCount,
                         std::vector<Call>& calls) {
  // A plain `false` stands for no calls, while `true` goes on to the error below.
  if (const bool* flag = value.If<bool>(); flag && !*flag) return;
  const Table* table = value.IfTable();
  if (!table) value.ThrowExpected("call(...) or a list of calls");
  if (table->kind != Table::Kind::Call) {
    for (const Value& item : value.AsList()) Collect(item, scope, passedCount, calls);
    return;
  }
  try {
    calls.emplace_back(*table, scope, passedCount);
  } catch (const DataError& error) {
    throw error.Within("call of " + table->name, table->place);
  }
}

WiredCalls WiredCalls::Remapped(const CopyMap& copies) const {
  if (!m_Calls) return {};
  std::vector<Call> calls = *m_Calls;
  for (Call& call : calls) {
    call.target = CopyOf(call.target, copies);
    for (Value& constant : call.constants) constant = Remap(constant, copies);
  }
  WiredCalls result;
  result.m_Calls = std::make_shared<const std::vector<Call>>(std::move(calls));
  return result;
}

void WiredCalls::RemoveDead() {
  if (!m_Calls) return;
  std::vector<Call> live;
  std::ranges::copy_if(*m_Calls, std::back_inserter(live),
                       [](const Call& call) { return bool(call.target); });
  // When nothing has died, the shared list stays and the new one is discarded.
  if (live.size() == m_Calls->size()) return;
  m_Calls = live.empty() ? nullptr : std::make_shared<const std::vector<Call>>(std::move(live));
}

void WiredCalls::Invoke(std::span<const Value> passed, bool guarded) const {
  // This copy of the pointer keeps the list alive if a call rewires or destroys the event. From
  // here on the loop uses only locals, not the members.
  const auto calls = m_Calls;
  if (!calls) return;
  for (const Call& call : *calls) {
    if (guarded) {
      Guard(call.target.Get(), "a wired call", [&] { call.Run(passed); });
    } else {
      call.Run(passed);
    }
  }
}

}  // namespace zelmar
