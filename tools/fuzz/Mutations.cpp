/*
 * Damages a valid JSON text in one random way and names the kind of damage. Mutate draws one of
 * twelve picks: the first six work on plain text, and the other six parse it, change the document
 * in place and write it out again. The random choices all go through Below and the caller's
 * generator, so the same generator state and input repeat the same mutant on the same standard
 * library.
 */
#include "fuzz/Mutations.h"

#include <array>
#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

namespace zelmar::fuzz {
namespace {

using Json = nlohmann::json;
using Random = std::mt19937;

// A parser that recurses once per level would need this many nested calls.
constexpr int kDeepNesting = 100000;

std::size_t Below(Random& random, std::size_t count) {
  // Without the check, count - 1 would wrap round to the largest size. The 0 returned for an empty
  // range is no valid index, so callers that index must rule out emptiness themselves.
  return count == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
}

/// Every value in the document, so that one can be picked at random.
void Collect(Json& value, std::vector<Json*>& into) {
  // The value itself goes in before its children, so the list is never empty and the root can be
  // picked too. The pointers hold only until the document is changed.
  into.push_back(&value);
  if (value.is_structured()) {
    for (Json& child : value) Collect(child, into);
  }
}

Json* AnyValue(Json& document, Random& random) {
  std::vector<Json*> values;
  Collect(document, values);
  // Each value is equally likely, whatever its depth: {"a":[1,2]} offers four, namely the object,
  // the array and both numbers.
  return values[Below(random, values.size())];
}

Json* AnyContainer(Json& document, Random& random) {
  std::vector<Json*> values;
  Collect(document, values);
  // Empty containers are dropped so that the caller has a child to delete; if none is left, the
  // result is null.
  std::erase_if(values, [](const Json* value) { return !value->is_structured() || value->empty(); });
  return values.empty() ? nullptr : values[Below(random, values.size())];
}

Json Strange(Random& random) {
  const std::array<Json, 14> strange{Json(),
                                     Json("text"),
                                     Json::array(),
                                     Json::object(),
                                     Json(true),
                                     Json(-1),
                                     Json(0),
                                     Json(std::numeric_limits<std::int64_t>::max()),
                                     Json(std::numeric_limits<std::int64_t>::min()),
                                     Json(std::numeric_limits<std::uint64_t>::max()),
                                     Json(1e308),
                                     Json(-1e308),
                                     Json(999999),
                                     Json(std::string(100000, 'x'))};
  return strange[Below(random, strange.size())];
}

// Dumping throws on strings that are not valid UTF-8. The parser refuses those, and the changes
// below add only ASCII, so new ones must keep to that.
std::string AsText(const Json& document) { return document.dump(); }

/// Damage to the bytes, which need not be JSON at all.
std::string FlipBits(std::string text, Random& random) {
  // An empty text has no byte to flip, and Below would still hand out index 0.
  if (text.empty()) return text;
  const std::size_t flips = 1 + Below(random, 8);
  // A flip may hit the same bit again and undo an earlier one, so the text can come back
  // unchanged.
  for (std::size_t i = 0; i < flips; ++i) text[Below(random, text.size())] ^= char(1 << Below(random, 8));
  return text;
}

// The length drawn is at most one less than the size, so a text that isn't empty loses at least
// its last byte.
std::string Truncate(std::string text, Random& random) { return text.substr(0, Below(random, text.size())); }

std::string BadUtf8(std::string text, Random& random) {
  const std::array<std::string_view, 5> bytes{"\xff", "\xc3", "\xed\xa0\x80", "\xf8\x88\x80\x80\x80",
                                              "\xc0\xaf"};
  // Inside a string where one exists, so that the parser reaches it.
  const std::size_t quote = text.find('"', Below(random, text.size()));
  // The search for a quote starts at a random place and doesn't wrap round. If none follows, the
  // bytes may go anywhere, the very end included, hence the + 1.
  const std::size_t at = quote == std::string::npos ? Below(random, text.size() + 1) : quote + 1;
  text.insert(at, bytes[Below(random, bytes.size())]);
  return text;
}

std::string Nest(std::string_view, Random& random) {
  // Drawn once for the whole text, so that the closing loop matches the opening one. Two levels
  // would give [[1]] or {"a":{"a":1}}.
  const bool arrays = Below(random, 2) == 0;
  std::string text;
  for (int i = 0; i < kDeepNesting; ++i) text += arrays ? "[" : "{\"a\":";
  text += "1";
  for (int i = 0; i < kDeepNesting; ++i) text += arrays ? "]" : "}";
  return text;
}

/// The same key twice, which a parser keeps the last of.
std::string DuplicateField(std::string text, Random& random) {
  const std::size_t open = text.find('{');
  if (open == std::string::npos) return text;
  // The random offset lets the copy span several fields. In {"a":1,"b":2}, offset 0 copies "a":1
  // and offset 7 copies both fields. An offset past the end finds nothing, and the text is
  // returned as it was.
  const std::size_t end = text.find_first_of(",}", open + 1 + Below(random, 64));
  if (end == std::string::npos) return text;
  const std::string field = text.substr(open + 1, end - open - 1);
  if (field.find(':') == std::string::npos) return text;
  return text.insert(open + 1, field + ",");
}

// Damage to the document's values, which stays valid JSON.
using Change = std::function<void(Json&, Random&)>;

void DeleteField(Json& document, Random& random) {
  Json* container = AnyContainer(document, random);
  if (!container) return;
  // Erasing by index works only on arrays and throws on objects, so a field of an object is
  // removed by its key.
  if (container->is_object()) {
    auto field = container->begin();
    std::advance(field, Below(random, container->size()));
    container->erase(field.key());
  } else {
    container->erase(Below(random, container->size()));
  }
}

// The root is among the candidates, so the whole document may become a single odd value.
void WrongType(Json& document, Random& random) { *AnyValue(document, random) = Strange(random); }

void HugeNumber(Json& document, Random& random) {
  std::vector<Json*> numbers;
  Collect(document, numbers);
  std::erase_if(numbers, [](const Json* value) { return !value->is_number(); });
  // A document without numbers still gets changed, though by another kind of damage.
  if (numbers.empty()) return WrongType(document, random);
  const std::array<Json, 6> huge{
      Json(std::numeric_limits<std::int64_t>::max()),  Json(-1),        Json(-999999), Json(1e308),
      Json(std::numeric_limits<std::uint64_t>::max()), Json(2147483648)};
  *numbers[Below(random, numbers.size())] = huge[Below(random, huge.size())];
}

/// A field of a text that packs several with bars, as the saved game does.
void PackedField(Json& document, Random& random) {
  std::vector<Json*> packed;
  Collect(document, packed);
  std::erase_if(packed, [](const Json* value) {
    return !value->is_string() || value->get_ref<const std::string&>().find('|') == std::string::npos;
  });
  if (packed.empty()) return WrongType(document, random);
  Json& chosen = *packed[Below(random, packed.size())];
  std::vector<std::string> fields;
  std::string text = chosen.get<std::string>();
  for (std::size_t start = 0;;) {
    const std::size_t bar = text.find('|', start);
    // At the last field bar is npos, and substr cuts the huge length down to what remains. Empty
    // fields are kept: "1||3" gives "1", "" and "3".
    fields.push_back(text.substr(start, bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  const std::array<std::string_view, 8> strange{
      "-1", "", "x", "99999999999999999999", "1e400", "-2147483648", "2147483647", "0.5"};
  const std::size_t at = Below(random, fields.size());
  // With "5|7|9" and at = 1, the cases give "5|9", "5|7|7|9" and, for example, "5|-1|9". A text
  // with a bar has at least two fields, so removing one leaves something to join.
  switch (Below(random, 3)) {
    case 0: fields.erase(fields.begin() + std::ptrdiff_t(at)); break;
    case 1: fields.insert(fields.begin() + std::ptrdiff_t(at), fields[at]); break;
    default: fields[at] = strange[Below(random, strange.size())]; break;
  }
  text.clear();
  for (std::size_t i = 0; i < fields.size(); ++i) text += (i ? "|" : "") + fields[i];
  chosen = text;
}

void LongList(Json& document, Random& random) {
  Json* value = AnyValue(document, random);
  Json list = Json::array();
  for (int i = 0; i < 100000; ++i) list.push_back(i);
  *value = std::move(list);
}

}  // namespace

Mutant Mutate(std::string_view valid, Random& random) {
  // Six cases below and six entries in changes make twelve. Adding to either means adjusting this
  // count, and a new case also shifts the 6 subtracted from pick.
  const std::size_t pick = Below(random, 12);
  switch (pick) {
    case 0: return {FlipBits(std::string(valid), random), "bit flips"};
    case 1: return {Truncate(std::string(valid), random), "truncation"};
    case 2: return {BadUtf8(std::string(valid), random), "invalid UTF-8"};
    case 3: return {Nest(valid, random), "deep nesting"};
    case 4: return {DuplicateField(std::string(valid), random), "duplicated field"};
    case 5: return {"", "empty file"};
    default: break;
  }
  // With exceptions off, a failed parse gives a discarded value. Such input falls back to bit
  // flips, which need no structure.
  Json document = Json::parse(valid, nullptr, false);
  if (document.is_discarded()) return {FlipBits(std::string(valid), random), "bit flips"};
  const std::array<std::pair<Change, std::string_view>, 6> changes{{
      {DeleteField, "deleted field"},
      {WrongType, "wrong type"},
      {HugeNumber, "huge or negative number"},
      {HugeNumber, "out-of-range index"},
      {LongList, "long list"},
      {PackedField, "packed field"},
  }};
  // Picks 6 to 11 become 0 to 5. Picks 8 and 9 both run HugeNumber and differ only in the name
  // reported, so numbers are hit twice as often as by one entry.
  const auto& [change, kind] = changes[pick - 6];
  change(document, random);
  return {AsText(document), kind};
}

}  // namespace zelmar::fuzz
