/*
 * Converts between text and Json values, leaving the grammar to nlohmann::ordered_json, which
 * keeps members in the order written. Parse has the library build a document and copies it into
 * Json values; Text and IndentedText copy the other way and print. Both copies recurse through
 * arrays and objects.
 */
#include "platform/Json.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zelmar {
namespace {

using Document = nlohmann::ordered_json;

// Values are copied and destroyed recursively, so a damaged file must not choose the depth.
constexpr int kMaxDepth = 64;

// The parser calls this while it reads, so the throw comes before a deeper tree is built.
// Returning true keeps the value.
bool LimitDepth(int depth, Document::parse_event_t, Document&) {
  if (depth > kMaxDepth) throw JsonError("values are nested too deeply");
  return true;
}

Json FromDocument(const Document& document) {
  if (document.is_boolean()) return document.get<bool>();
  // Must precede the integer test, which also holds for unsigned numbers: 9223372036854775808 is
  // one too many for int64 and would turn negative there, so it becomes a real.
  if (document.is_number_unsigned() && !std::in_range<std::int64_t>(document.get<std::uint64_t>())) {
    return document.get<double>();
  }
  if (document.is_number_integer()) return document.get<std::int64_t>();
  if (document.is_number()) return document.get<double>();
  if (document.is_string()) return document.get<std::string>();
  if (document.is_array()) {
    Json::Array items;
    for (const Document& item : document) items.push_back(FromDocument(item));
    return items;
  }
  if (document.is_object()) {
    Json::Object members;
    for (const auto& [key, value] : document.items()) members.emplace_back(key, FromDocument(value));
    return members;
  }
  return {};
}

Document ToDocument(const Json& json) {
  if (const auto flag = json.As<bool>()) return *flag;
  // Tried before the real, because As<double>() accepts integers too and would write 3 as 3.0.
  if (const auto integer = json.As<std::int64_t>()) return *integer;
  if (const auto real = json.As<double>()) return *real;
  if (auto text = json.As<std::string>()) return std::move(*text);
  if (json.IsNull()) return nullptr;

  Document document = json.IsArray() ? Document::array() : Document::object();
  for (const Json& item : json.Items()) document.push_back(ToDocument(item));
  for (const auto& [key, value] : json.Members()) document[key] = ToDocument(value);
  return document;
}

std::string Print(const Json& json, int indent) {
  // Broken UTF-8 is written as U+FFFD; the library's default would be to throw.
  return ToDocument(json).dump(indent, ' ', false, Document::error_handler_t::replace);
}

// Drops the parser's error code, and the quoted input, which may be binary noise.
std::string Cause(std::string_view what) {
  // Without a space, npos + 1 wraps to 0 and nothing is removed.
  what.remove_prefix(what.find(' ') + 1);
  return std::string(what.substr(0, what.find("; last read")));
}

}  // namespace

// For 0.8f the shortest text is "0.8", which is then read as the double nearest to 0.8.
Json::Json(float value) {
  const std::string shortest = fmt::format("{}", value);
  double widened = value;
  std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
  m_Value = widened;
}

Json Json::Parse(std::string_view text) {
  try {
    return FromDocument(Document::parse(text, LimitDepth));
  } catch (const Document::exception& error) {
    // The JsonError from LimitDepth is not a Document::exception, so it passes this handler
    // unchanged.
    throw JsonError(Cause(error.what()));
  }
}

std::string Json::Text() const { return Print(*this, -1); }

std::string Json::IndentedText() const { return Print(*this, 2) + '\n'; }

std::span<const Json> Json::Items() const {
  if (const auto* items = std::get_if<Array>(&m_Value)) return *items;
  return {};
}

std::span<const Json::Member> Json::Members() const {
  if (const auto* members = std::get_if<Object>(&m_Value)) return *members;
  return {};
}

// An absent key gives a shared null, so lookups can be chained through missing members. A found
// reference holds only until this object is changed.
const Json& Json::operator[](std::string_view key) const {
  static const Json kNull;
  const auto members = Members();
  const auto found = std::ranges::find(members, key, &Member::first);
  return found == members.end() ? kNull : found->second;
}

void Json::Set(std::string_view key, Json value) {
  auto& members = IsObject() ? std::get<Object>(m_Value) : m_Value.emplace<Object>();
  const auto found = std::ranges::find(members, key, &Member::first);
  if (found == members.end()) {
    members.emplace_back(key, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

}  // namespace zelmar
