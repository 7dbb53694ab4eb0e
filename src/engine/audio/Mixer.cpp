/*
 * Holds playbacks weakly, so a sound lasts only while its starter keeps it. Each Mix clears out
 * what has ended, advances the rest, collects those worth hearing and shares the voices among
 * them.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

namespace zelmar {
namespace {

constexpr float kInaudibleGain = 0.001f;
// Keeps two sounds of about the same loudness from taking turns at the last voice.
constexpr float kIncumbentAdvantage = 1.25f;

}  // namespace

std::shared_ptr<Playback> Mixer::Start(std::shared_ptr<const Recording> sound) {
  auto playback = std::make_shared<Playback>(std::move(sound));
  m_Playbacks.push_back(playback);
  return playback;
}

void Mixer::Mix(double realSeconds, SoundOutput& output, bool suspended) {
  std::erase_if(m_RingingOut, [](const auto& voice) { return !voice->IsSounding(); });
  std::erase_if(m_Playbacks, [](const auto& weak) { return weak.expired() || weak.lock()->HasFinished(); });

  m_Audible.clear();
  for (const auto& weak : m_Playbacks) {
    // The lock relies on the erase above having removed expired entries.
    Playback& playback = *weak.lock();
    playback.Advance(realSeconds, suspended);
    if (playback.HasFinished()) {
      if (!playback.m_Voice) continue;
      playback.m_Voice->Apply(playback.settings);
      // The voice moves out of the playback so that it can outlive it until it falls silent.
      m_RingingOut.push_back(std::move(playback.m_Voice));
    } else if (playback.m_Speed > 0.0 && playback.settings.gain > kInaudibleGain) {
      m_Audible.push_back(&playback);
    } else {
      // Only the voice goes; the playback keeps its place, and MakeHeard later starts a new voice
      // from there.
      playback.m_Voice.reset();
    }
  }
  AssignVoices(output);
}

void Mixer::AssignVoices(SoundOutput& output) {
  const auto limit = static_cast<std::size_t>(output.VoiceLimit());
  if (limit == 0) return;

  if (m_Audible.size() > limit) {
    // Music, speech and warnings come before anything out in the world, however loud the battle.
    std::ranges::stable_sort(m_Audible, std::greater(), [](const Playback* playback) {
      // A voiced sound of gain 0.5 counts as 0.625 and so keeps its voice against a newcomer of
      // 0.6.
      return std::pair(playback->settings.direction == glm::vec3(0.0f),
                       playback->settings.gain * (playback->m_Voice ? kIncumbentAdvantage : 1.0f));
    });
    // Losers give up their voices before the loop below starts new ones.
    for (; m_Audible.size() > limit; m_Audible.pop_back()) m_Audible.back()->m_Voice.reset();
  }
  for (Playback* playback : m_Audible) playback->MakeHeard(output);
}

}  // namespace zelmar
