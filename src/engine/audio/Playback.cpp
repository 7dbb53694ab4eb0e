/*
 * Tracks a position in the recording by real time, and starts or updates a voice only on request.
 */
#include "engine/audio/Playback.h"

#include <algorithm>
#include <cmath>

namespace zelmar {

void Playback::Seek(double seconds) {
  m_Seconds = std::clamp(seconds, 0.0, m_Sound->Seconds());
  // Time from before the seek must not be added to the new position.
  m_Speed = 0.0;
  m_Voice.reset();
}

void Playback::Advance(double realSeconds, bool suspended) {
  // Uses the speed set at the last mix, so a new playback's first call adds nothing.
  m_Seconds += realSeconds * m_Speed;
  m_Speed = paused || suspended ? 0.0 : std::max(settings.pitch, 0.0f);

  const double length = m_Sound->Seconds();
  if (m_Seconds < length) return;
  m_Finished = !settings.loop || length == 0.0;
  m_Seconds = m_Finished ? length : std::fmod(m_Seconds, length);
}

void Playback::MakeHeard(SoundOutput& output) {
  if (!m_Voice) {
    m_Voice = output.Start(m_Sound, m_Seconds, settings);
  } else if (settings != m_VoiceSettings) {
    m_Voice->Apply(settings);
  }
  m_VoiceSettings = settings;
}

}  // namespace zelmar
