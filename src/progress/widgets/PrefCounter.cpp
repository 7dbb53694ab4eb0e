/*
 * Polls a stored number every frame and rewrites the label only when it has changed.
 */
#include "progress/widgets/PrefCounter.h"

#include <fmt/args.h>
#include <fmt/core.h>

#include "engine/reflection/TypeInfo.h"
#include "engine/ui/text/Text.h"
#include "framework/prefs/Prefs.h"

namespace zelmar {

void PrefCounter::Describe(TypeInfo<PrefCounter>& type) {
  type.Field("key", &PrefCounter::key)
      .Field("label", &PrefCounter::label)
      .Field("format", &PrefCounter::format);
}

void PrefCounter::OnFrame() {
  const int count = Prefs::Store().GetInt(key);
  // Without a label m_Shown stays unchanged, so the count is written once a label is set.
  if (count == m_Shown || !label) return;
  m_Shown = count;
  fmt::dynamic_format_arg_store<fmt::format_context> arguments;
  arguments.push_back(count);
  // The format is known only at run time, hence vformat.
  label->SetText(fmt::vformat(format, arguments));
}

}  // namespace zelmar
