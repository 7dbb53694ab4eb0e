#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace zelmar {

struct Table;

/// A value of any reflected type: what data files, events and tools pass around.
/// The `As` functions throw a `DataError` that says what was expected and what was found.
class Value {
 public:
  /// A vector, colour or rotation, without the cost of a table.
  struct Numbers {
    Vec4 values;
    int count = 0;
  };

  Value() = default;
  template <std::same_as<bool> T>
  Value(T flag) : m_Data(flag) {}
  template <class T>
  requires((std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>) Value(T number)
      : m_Data(static_cast<std::int64_t>(number)) {}
  template <std::floating_point T>
  Value(T number) : m_Data(static_cast<double>(number)) {}
  Value(std::string text) : m_Data(std::move(text)) {}
  Value(const char* text) : m_Data(std::string(text)) {}
  Value(Numbers numbers) : m_Data(numbers) {}
  Value(Vec2 v) : m_Data(Numbers{Vec4(v, 0, 0), 2}) {}
  Value(Vec3 v) : m_Data(Numbers{Vec4(v, 0), 3}) {}
  Value(Vec4 v) : m_Data(Numbers{v, 4}) {}
  Value(Color color) : Value(color.ToVector()) {}
  template <class T>
  Value(const Ref<T>& object) : m_Data(object.GetHandle()) {}
  Value(Table table);

  /// `T` is one of bool, std::int64_t, double, std::string, Numbers and Handle. Null for any other content.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&m_Data);
  }
  const Table* IfTable() const;
  bool IsNil() const { return m_Data.index() == 0; }
  bool IsNumber() const { return If<std::int64_t>() || If<double>(); }

  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsNumber() const;
  float AsFloat() const { return static_cast<float>(AsNumber()); }
  const std::string& AsText() const;
  /// One to four numbers: a number, a vector or a list.
  Numbers AsNumbers() const;
  /// A plain table, not one made by `object`, `call` or the like.
  const Table& AsTable() const;
  /// The items of a plain table that has no named fields.
  const std::vector<Value>& AsList() const;

  [[noreturn]] void ThrowExpected(std::string_view expected) const;

 private:
  std::string Summary() const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Numbers, Handle,
               std::shared_ptr<const Table>>
      m_Data;
};

/// A place in a data file. Each file's name is kept once for the run, however many places it holds.
struct SourcePlace {
  SourcePlace() = default;
  SourcePlace(std::string_view file, int line = 0);

  std::string_view file;
  /// 0 for the file as a whole.
  int line = 0;
};

/// A table from a data file, or a reflected list or record.
struct Table {
  /// Which of the data language's words made the table; docs/authoring.md has their meanings.
  enum class Kind { Plain, Typed, Object, Instance, Override, RefLink, AssetLink, TemplateLink, Call };

  const Value* Find(std::string_view field) const;

  std::vector<Value> items;
  std::vector<std::pair<std::string, Value>> fields;
  Kind kind = Kind::Plain;
  std::string name;
  std::string type;
  SourcePlace place;
};

/// Bad data. It gathers its context on the way out: the field, the object and the place in the file.
class DataError : public std::exception {
 public:
  explicit DataError(std::string cause, SourcePlace place = {});

  /// Puts `context` before the cause, and adopts the place unless a nearer one is known.
  DataError Within(std::string_view context, const SourcePlace& place = {}) const;
  /// Adopts the file, without a line, unless a nearer place is known: for what a file returns as a whole.
  DataError InFile(const std::string& file) const;
  const char* what() const noexcept override { return m_Message.c_str(); }

 private:
  std::string m_Cause;
  SourcePlace m_Place;
  std::string m_Message;
};

}  // namespace zelmar
