/*
 * Converts anchors, alignments and insets to and from data. Text is looked up among the named
 * places, and numbers go through `ReadPairs`; an alignment is read as anchors first, so it accepts
 * the same names. Writing produces numbers and does not restore a name.
 */
#include "engine/ui/layout/Anchors.h"

#include "engine/reflection/ValueTraits.h"

namespace zelmar {
namespace {

struct NamedAnchors {
  std::string_view name;
  Vec2 min, max;
};

const NamedAnchors kNamedAnchors[] = {
    {"top-left", {0, 1}, {0, 1}},           {"top", {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"left", {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}},        {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},       {"stretch-right", {1, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
};

/// Two pairs, from four numbers or from one pair that serves for both.
std::pair<Vec2, Vec2> ReadPairs(const Value& value) {
  // A pair counts for both ends: insets of { 10, 5 } mean 10 left and right, 5 at the bottom and
  // top.
  if (value.AsNumbers().count != 4) return {FromValue<Vec2>(value), FromValue<Vec2>(value)};
  const Vec4 numbers = FromValue<Vec4>(value);
  return {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

}  // namespace

void ReadValue(const Value& value, Anchors& to) {
  if (!value.If<std::string>()) {
    std::tie(to.min, to.max) = ReadPairs(value);
    return;
  }
  const auto found = std::ranges::find(kNamedAnchors, value.AsText(), &NamedAnchors::name);
  // Must not return, because the next line reads the entry that was found.
  if (found == std::end(kNamedAnchors)) value.ThrowExpected(R"(a place such as "top-left" or "stretch")");
  to = {found->min, found->max};
}

void ReadValue(const Value& value, Alignment& to) {
  const Anchors anchors = FromValue<Anchors>(value);
  // The middle turns a span into a point: "stretch-left" becomes (0, 0.5), while "top" stays (0.5,
  // 1).
  to.at = (anchors.min + anchors.max) * 0.5f;
}

void ReadValue(const Value& value, Insets& to) { std::tie(to.min, to.max) = ReadPairs(value); }

Value WriteValue(const Anchors& from) { return Vec4(from.min, from.max); }

Value WriteValue(const Alignment& from) { return from.at; }

Value WriteValue(const Insets& from) { return Vec4(from.min, from.max); }

}  // namespace zelmar
