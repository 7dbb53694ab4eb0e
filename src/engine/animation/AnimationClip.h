#pragma once

#include <optional>
#include <string>

#include "engine/animation/Ease.h"
#include "engine/animation/PropertyLink.h"
#include "engine/core/List.h"
#include "engine/reflection/Event.h"

namespace zelmar {

template <class T>
class TypeInfo;

/// Keyed values of one reflected property: `{ "Door", "rotation.x", { { 0, 0 }, { 0.4, 80 } } }`.
/// Numbers, vectors and colours are blended; anything else changes at its key.
struct AnimationTrack {
  struct Key {
    static void Describe(TypeInfo<Key>& type);

    float time = 0;
    Value value;
    /// Of the way to this key, in place of the track's.
    std::optional<Ease> ease;
  };

  static void Describe(TypeInfo<AnimationTrack>& type);

  void Show(float time) const;

  Ref<Object> target;
  std::string property;
  /// In order of time.
  List<Key> keys;
  Ease ease = Ease::InOutSine;

  PropertyLink link;
};

/// Calls made when a clip reaches a time: `{ 0.4, call(".", "BayDoor.Opened") }`.
struct AnimationCue {
  static void Describe(TypeInfo<AnimationCue>& type);

  float time = 0;
  Event<> calls;
};

/// Tracks and cues on one time line.
struct AnimationClip {
  static void Describe(TypeInfo<AnimationClip>& type);

  /// Finds the tracks' properties and the clip's length. Throws a `DataError` for a bad track.
  void Prepare();

  std::string name;
  List<AnimationTrack> tracks;
  List<AnimationCue> cues;
  /// Grows to take in the last key and cue.
  float seconds = 0;
  bool loop = false;
  /// An animator plays one clip of each layer at a time.
  int layer = 0;
};

/// A place in a clip.
class Playhead {
 public:
  /// Shows the clip's first moment; cues at that moment come with the first `Advance`.
  void Start(const AnimationClip& clip);
  void Advance(float seconds);
  /// Goes back, no further than the start and without raising cues.
  void Retreat(float seconds);

  const AnimationClip* Clip() const { return m_Clip; }
  /// Has played through at least once.
  bool ReachedEnd() const { return m_ReachedEnd; }
  bool IsFinished() const { return !m_Clip || (m_ReachedEnd && !m_Clip->loop); }

 private:
  void Show() const;
  /// Returns false when a cue has started a clip afresh.
  bool RaiseCues(float after, float upTo);

  const AnimationClip* m_Clip = nullptr;
  float m_Time = 0;
  int m_Starts = 0;
  bool m_Fresh = false;
  bool m_ReachedEnd = false;
};

}  // namespace zelmar
