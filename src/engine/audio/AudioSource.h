#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {

class AudioMixerGroup;
class Playback;

/// Plays clips from its object's position, or straight to the player. Sound runs in real time, whatever the
/// time scale, and stops when the source is disabled. The fields may be changed while it plays.
class AudioSource : public Component {
 public:
  static void Describe(TypeInfo<AudioSource>& type);

  /// Plays a clip once at a point in the world, on an object of its own that goes when the clip is over.
  static Ref<AudioSource> PlayAtPoint(Ref<AudioClip> clip, Vec3 position, float volume = 1.0f);

  /// Starts `clip` from the beginning, or carries on if it was paused. Does nothing without one.
  void Play();
  /// Plays a clip once, over whatever else this source is playing.
  void PlayOneShot(Ref<AudioClip> shot, float volumeScale);
  void PlayOneShot(Ref<AudioClip> shot) { PlayOneShot(shot, 1.0f); }
  /// These three apply to the one-shots as well.
  void Stop();
  void Pause() { SetPaused(true); }
  void UnPause() { SetPaused(false); }

  /// Includes one-shots. False while the source is paused, but not while only the listener is.
  bool IsPlaying() const;
  /// How far into `clip` it has got, in seconds.
  float PlaybackTime() const;
  /// Does nothing unless `clip` is playing or paused.
  void SetPlaybackTime(float seconds);

  /// Replacing it stops the one that was playing.
  Ref<AudioClip> clip;
  /// From 0 to 1.
  float volume = 1.0f;
  /// Speed as well: 2 is an octave up and over in half the time.
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = true;
  bool ignoreListenerPause = false;
  /// 0 plays straight to the player, 1 from the object's position.
  float spatialBlend = 0.0f;
  /// Full volume within this distance, and half at each doubling of it.
  float minDistance = 1.0f;
  /// Silent from here on.
  float maxDistance = 500.0f;
  /// The group whose volume this source's sound goes through; none plays it straight out.
  Ref<AudioMixerGroup> outputAudioMixerGroup;

 private:
  friend class Audio;

  struct Sound {
    Ref<AudioClip> clip;
    std::shared_ptr<Playback> playback;
    float volumeScale = 1.0f;
    bool isOneShot = false;
    bool paused = false;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  void Start(Sound sound);
  void SetPaused(bool paused);
  bool IsOver(const Sound& sound) const;
  const Sound* MainSound() const;
  float GainAt(float distance) const;
  /// Passes the present settings on to the playbacks. `offset` is the position as the listener sees it.
  void UpdateSounds(Vec3 offset, float listenerVolume, bool listenerPaused);

  std::vector<Sound> m_Sounds;
  bool m_Tracked = false;
  bool m_DestroyWhenOver = false;
};

}  // namespace zelmar
