/*
 * Plays keyed values and timed calls along one time line. `Prepare` must run on a clip first: it
 * links tracks to their properties, makes keys blendable and works out the length. A `Playhead`
 * then keeps a time in the clip, shows every track at that time and raises the cues that it
 * passes.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {
namespace {

// A clip counts as ended this much early, so that rounding in summed frame times does not cost
// another frame: 0.49995 ends a clip of 0.5 seconds.
constexpr float kRoundingSeconds = 1e-4f;

/// Whatever can be blended becomes four numbers.
Value Blendable(const Value& value) {
  if (value.IsNumber()) return Vec4(value.AsFloat());
  // Text that does not parse as a colour stays text, and so switches at its key instead of
  // blending.
  if (const auto* text = value.If<std::string>()) {
    const std::optional<Color> color = Color::Parse(*text);
    return color ? Value(*color) : value;
  }
  const Table* table = value.IfTable();
  if (!table || table->kind != Table::Kind::Plain) return value;
  const Value::Numbers numbers = value.AsNumbers();
  // Three numbers get a fourth of 1: { 1, 0.5, 0 } becomes (1, 0.5, 0, 1), which is opaque when
  // used as a colour.
  return numbers.count == 3 ? Vec4(Vec3(numbers.values), 1) : numbers.values;
}

}  // namespace

void AnimationTrack::Key::Describe(TypeInfo<Key>& type) {
  type.Field("time", &Key::time).Field("value", &Key::value).Field("ease", &Key::ease);
}

void AnimationTrack::Describe(TypeInfo<AnimationTrack>& type) {
  type.Field("target", &AnimationTrack::target)
      .Field("property", &AnimationTrack::property)
      .Field("keys", &AnimationTrack::keys)
      .Field("ease", &AnimationTrack::ease);
}

// Blends from the last key at or before `time` to the one after it, with the easing of the later
// key. Keys at 0 and 0.4 seconds give a progress of 0.25 at 0.1, before easing. Outside the keys
// both ends are the same key, so its value holds. `Prepare` has ruled out an empty list.
void AnimationTrack::Show(float time) const {
  if (!link.Owner()) return;
  const auto next =
      std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
  const Key& from = next == keys.begin() ? *next : *(next - 1);
  const Key& to = next == keys.end() ? from : *next;
  const auto* start = from.value.If<Value::Numbers>();
  const auto* end = to.value.If<Value::Numbers>();
  if (!start || !end) return link.SetValue(from.value);
  const float progress = Evaluate(to.ease.value_or(ease), InverseLerp(from.time, to.time, time));
  // Unclamped, so that an easing that goes beyond 0 or 1 can overshoot the key's value.
  link.Set(LerpUnclamped(start->values, end->values, progress));
}

void AnimationCue::Describe(TypeInfo<AnimationCue>& type) {
  type.Field("time", &AnimationCue::time).Field("calls", &AnimationCue::calls);
}

void AnimationClip::Describe(TypeInfo<AnimationClip>& type) {
  type.Field("name", &AnimationClip::name)
      .Field("tracks", &AnimationClip::tracks)
      .Field("cues", &AnimationClip::cues)
      .Field("seconds", &AnimationClip::seconds)
      .Field("loop", &AnimationClip::loop)
      .Field("layer", &AnimationClip::layer);
}

// The length only grows: 1 second stays 1 with a last key at 0.4, and becomes 1.5 with a cue at
// 1.5. The final key is taken as the latest, which rests on the keys being in order of time.
void AnimationClip::Prepare() {
  for (AnimationTrack& track : tracks) {
    if (track.keys.empty()) throw DataError("the track of " + track.property + " has no keys");
    if (track.target) track.link = PropertyLink(*track.target, track.property);
    for (AnimationTrack::Key& key : track.keys) key.value = Blendable(key.value);
    seconds = std::max(seconds, track.keys.back().time);
  }
  for (const AnimationCue& cue : cues) seconds = std::max(seconds, cue.time);
}

void Playhead::Start(const AnimationClip& clip) {
  // Only the address is kept, so the clip must stay in place while the playhead uses it.
  m_Clip = &clip;
  m_Time = 0;
  m_Fresh = true;
  m_ReachedEnd = false;
  ++m_Starts;
  Show();
}

void Playhead::Advance(float seconds) {
  if (IsFinished() || (seconds <= 0 && !m_Fresh)) return;
  const float length = m_Clip->seconds;
  // Cues are raised strictly after `before`, so the first advance uses -1 to take in those at time
  // 0.
  const float before = std::exchange(m_Fresh, false) ? -1 : m_Time;
  const float unwrapped = m_Time + seconds;
  const bool passedEnd = unwrapped + kRoundingSeconds >= length;
  // In a looping clip of 1 second, 0.9 plus 0.3 wraps to 0.2. The lower bound of 0 covers an end
  // that was accepted slightly early, where the remainder is negative.
  m_Time = !passedEnd     ? unwrapped
           : m_Clip->loop ? Repeat(std::max(unwrapped - length, 0.0f), length)
                          : length;
  m_ReachedEnd |= passedEnd;

  Show();
  // A wrap raises cues in two parts, here up to the end and then from the start, unless a cue in
  // the first part has restarted the playhead.
  if (RaiseCues(before, passedEnd ? length : m_Time) && passedEnd && m_Clip->loop) RaiseCues(-1, m_Time);
}

void Playhead::Retreat(float seconds) {
  if (!m_Clip || m_Time == 0) return;
  m_Time = std::max(0.0f, m_Time - seconds);
  // Without this a finished clip would still count as finished, and `Advance` would refuse to play
  // it forward again.
  m_ReachedEnd = false;
  Show();
}

void Playhead::Show() const {
  for (const AnimationTrack& track : m_Clip->tracks) track.Show(m_Time);
}

bool Playhead::RaiseCues(float after, float upTo) {
  // A cue may call `Start` on this same playhead. The changed count reveals that, and the rest of
  // the old clip's cues are dropped.
  const int starts = m_Starts;
  for (const AnimationCue& cue : m_Clip->cues) {
    if (cue.time > after && cue.time <= upTo) cue.calls.InvokeGuarded();
    if (m_Starts != starts) return false;
  }
  return true;
}

}  // namespace zelmar
