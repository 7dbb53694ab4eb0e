#include "progress/tolvane/SignUpTime.h"

#include <cstdio>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "platform/Platform.h"

namespace zelmar::SignUpTime {
namespace {

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

Ticks Now() { return Engine::Get().GetPlatform().GetCalendar().LocalTicks(); }

std::string Format(Ticks local) {
  const DateTime t = DateTime::FromTicks(local);
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.month, t.day, t.year, t.hour, t.minute,
                     t.second);
}

std::optional<Ticks> Parse(std::string_view text) {
  const std::string copy(text);
  DateTime t;
  int used = 0;
  if (std::sscanf(copy.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &t.month, &t.day, &t.year, &t.hour, &t.minute,
                  &t.second, &used) != 6 ||
      used != static_cast<int>(copy.size())) {
    return std::nullopt;
  }
  const bool valid = t.year >= kFirstYear && t.year <= kLastYear && t.month >= 1 && t.month <= 12 &&
                     t.day >= 1 && t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour < 24 &&
                     t.minute >= 0 && t.minute < 60 && t.second >= 0 && t.second < 60;
  if (!valid) return std::nullopt;
  return t.ToTicks();
}

Ticks Read() {
  const Ticks now = Now();
  const PreferenceStore::Value* stored = Prefs::Store().Find(PrefKeys::sign_up_time);
  const std::string* text = stored ? std::get_if<std::string>(stored) : nullptr;
  if (!stored || (text && text->empty())) {
    Write(now);
    return now;
  }
  // A number in place of the text cannot be read either.
  return text ? Parse(*text).value_or(now) : now;
}

void Write(Ticks local) { Prefs::Store().SetString(PrefKeys::sign_up_time, Format(local)); }

}  // namespace zelmar::SignUpTime
