#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zelmar {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in order, and integers stay apart from reals.
///
///     const Json line = Json::Object{{"event", name}, {"level", 3}};
///     const int level = line["level"].As<int>().value_or(0);
class Json {
 public:
  using Array = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Object = std::vector<Member>;

  Json() = default;
  Json(bool value) : m_Value(value) {}
  template <std::integral T>
  Json(T value) : m_Value(static_cast<std::int64_t>(value)) {}
  /// Written as 0.8 rather than as 0.800000011920929.
  Json(float value);
  Json(double value) : m_Value(value) {}
  Json(const char* text) : m_Value(std::string(text)) {}
  Json(std::string_view text) : m_Value(std::string(text)) {}
  Json(std::string text) : m_Value(std::move(text)) {}
  Json(Array items) : m_Value(std::move(items)) {}
  Json(Object members) : m_Value(std::move(members)) {}

  /// Throws JsonError, which says where the text went wrong.
  static Json Parse(std::string_view text);
  /// On a single line.
  std::string Text() const;
  std::string IndentedText() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(m_Value); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(m_Value); }
  bool IsArray() const { return std::holds_alternative<Array>(m_Value); }
  bool IsObject() const { return std::holds_alternative<Object>(m_Value); }

  /// The value as a bool, integer, real or std::string, if it is one that fits. An integer is a real too.
  template <class T>
  std::optional<T> As() const;

  /// Empty unless this is an array.
  std::span<const Json> Items() const;
  /// Empty unless this is an object.
  std::span<const Member> Members() const;
  /// Null when there is no such member.
  const Json& operator[](std::string_view key) const;

  /// Adds or replaces a member; any other kind of value first becomes an empty object.
  void Set(std::string_view key, Json value);

  bool operator==(const Json&) const = default;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> m_Value;
};

template <class T>
std::optional<T> Json::As() const {
  const auto* integer = std::get_if<std::int64_t>(&m_Value);
  if constexpr (std::floating_point<T>) {
    if (integer) return static_cast<T>(*integer);
    if (const auto* real = std::get_if<double>(&m_Value)) return static_cast<T>(*real);
  } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
    if (integer && std::in_range<T>(*integer)) return static_cast<T>(*integer);
  } else {
    if (const auto* value = std::get_if<T>(&m_Value)) return *value;
  }
  return std::nullopt;
}

}  // namespace zelmar
