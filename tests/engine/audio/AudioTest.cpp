/*
 * Plays audio sources through a sound output that makes no sound but lists the settings of its
 * living voices. The tests run frames and then compare the gains in that list, while clip
 * positions are read from the sources themselves. The output offers three voices, so tests with
 * more sources also show which of them are given one.
 */
#include <list>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// Playback moves in steps of a frame, so times can be off by one frame at 60 Hz, plus a little for
// rounding.
constexpr float kFrame = 1.0f / 60.0f + 1e-4f;

/// Keeps the settings of every voice that is alive.
class ThreeVoices final : public SoundOutput {
 public:
  explicit ThreeVoices(std::list<VoiceSettings>& voices) : m_Voices(voices) {}

  int VoiceLimit() const override { return 3; }
  std::unique_ptr<Voice> Start(const std::shared_ptr<const Recording>&, double,
                               const VoiceSettings& settings) override {
    return std::make_unique<ListedVoice>(m_Voices, settings);
  }

 private:
  // An entry in the list lives exactly as long as its voice. The iterator stays good while others
  // come and go, because a std::list does not move its elements.
  struct ListedVoice final : Voice {
    ListedVoice(std::list<VoiceSettings>& all, const VoiceSettings& settings)
        : all(all), own(all.insert(all.end(), settings)) {}
    ~ListedVoice() override { all.erase(own); }
    void Apply(const VoiceSettings& settings) override { *own = settings; }
    // Reports silence from the start, yet the sources must still count as playing, so their timing
    // has to come from the engine's clock and not from the voice.
    bool IsSounding() const override { return false; }

    std::list<VoiceSettings>& all;
    std::list<VoiceSettings>::iterator own;
  };

  std::list<VoiceSettings>& m_Voices;
};

// A base class and not a member of the fixture, so that it is built before EngineTest and
// destroyed after it. Voices that end while the engine shuts down still find their list.
struct HeardVoices {
  std::list<VoiceSettings> voices;
};

class AudioTest : protected HeardVoices, public EngineTest {
 protected:
  AudioTest() { platform.SetSound(std::make_unique<ThreeVoices>(voices)); }

  Ref<AudioSource> Play() {
    const Ref<AudioSource> source = Spawn("Source")->AddComponent<AudioSource>();
    source->clip = oneSecond;
    source->Play();
    return source;
  }

  // Up to 100 units away the source is at full gain, beyond that the gain is 100 / distance, and
  // past 2000 it is not heard.
  Ref<AudioSource> PlayAt(Vec3 position) {
    const Ref<AudioSource> source = Play();
    source->Owner().SetPosition(position);
    source->spatialBlend = 1.0f;
    source->minDistance = 100.0f;
    source->maxDistance = 2000.0f;
    return source;
  }

  std::vector<float> Gains() {
    // Changes to a source reach its voice only when a frame runs.
    RunFrames();
    std::vector<float> gains;
    for (const VoiceSettings& voice : voices) gains.push_back(voice.gain);
    return gains;
  }

  // 100 samples at 100 per second last one second. They are all zero, as only the settings are
  // examined.
  AudioClip oneSecond{"One second", {.sampleRate = 100, .samples = std::vector<std::int16_t>(100)}};
};

TEST_F(AudioTest, ClipsRunInRealTimeAtTheirPitchWhetherHeardOrNot) {
  // Game time stands still, so any progress comes from real time.
  Time::SetScale(0.0f);
  const auto plain = Play(), fast = Play(), looping = Play(), muted = Play();
  fast->pitch = 2.0f;
  looping->loop = true;
  muted->mute = true;

  RunSeconds(0.6f);
  EXPECT_NEAR(plain->PlaybackTime(), 0.6f, kFrame);
  EXPECT_EQ(muted->PlaybackTime(), plain->PlaybackTime());
  // At double pitch the clip is over after 0.5 s.
  EXPECT_FALSE(fast->IsPlaying());

  RunSeconds(0.6f);
  EXPECT_FALSE(plain->IsPlaying());
  EXPECT_FALSE(muted->IsPlaying());
  EXPECT_NEAR(looping->PlaybackTime(), 0.2f, kFrame);
}

TEST_F(AudioTest, ASourcesPauseAndTheListenersAreSeparateAndTheListenersOutlastsTheScene) {
  const auto music = Play(), click = Play();
  for (const auto& source : {music, click}) source->Owner().KeepAcrossScenes();
  click->ignoreListenerPause = true;
  click->volume = 0.5f;
  RunSeconds(0.25f);

  music->Pause();
  EXPECT_FALSE(music->IsPlaying());
  AudioListener::SetPaused(true);
  LoadScene("return {}");
  // Ends only the music's own pause. The listener's still holds it, so the click alone is heard
  // and the music stays at 0.25 s.
  music->UnPause();
  RunSeconds(0.25f);
  EXPECT_THAT(Gains(), ElementsAre(0.5f));
  EXPECT_NEAR(music->PlaybackTime(), 0.25f, kFrame);

  AudioListener::SetPaused(false);
  AudioListener::SetVolume(0.5f);
  // The listener's volume halves both: the click from 0.5 to 0.25 and the music from 1 to 0.5.
  EXPECT_THAT(Gains(), UnorderedElementsAre(0.25f, 0.5f));

  platform.Post(BackgroundEvent{true});
  EXPECT_THAT(Gains(), IsEmpty());
}

TEST_F(AudioTest, ASourceIsHeardThroughItsOutputGroup) {
  AudioMixerGroup weapons;
  weapons.volume = 0.5f;
  Play();
  const auto grouped = Play();
  grouped->volume = 0.5f;
  grouped->outputAudioMixerGroup = &weapons;
  // The group's volume multiplies the source's own, 0.5 * 0.5 = 0.25.
  EXPECT_THAT(Gains(), UnorderedElementsAre(1.0f, 0.25f));
  weapons.mute = true;
  EXPECT_THAT(Gains(), Not(Contains(0.25f)));
  EXPECT_TRUE(grouped->IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndEverythingStopsWithTheSource) {
  const auto source = Play();
  source->PlayOneShot(oneSecond, 0.5f);
  // Starts the clip afresh on its own voice, leaving the one-shot alone, so two voices remain and
  // not three.
  source->Play();
  EXPECT_THAT(Gains(), UnorderedElementsAre(1.0f, 0.5f));

  source->clip = nullptr;
  EXPECT_THAT(Gains(), ElementsAre(0.5f));
  EXPECT_TRUE(source->IsPlaying());

  source->Owner().SetActive(false);
  // An inactive source must not start anything new either.
  source->PlayOneShot(oneSecond);
  EXPECT_THAT(Gains(), IsEmpty());
}

TEST_F(AudioTest, PositionsAreHeardFromTheListenersPointOfView) {
  const Ref<SceneObject> ears = Spawn("Ears");
  ears->AddComponent<AudioListener>();
  // Turned by 90 degrees the ears face along x, so a source further along z is on their left,
  // which is -1 on their own x axis.
  ears->SetPose({1000, 0, 0}, Euler({0, 90, 0}));
  const auto source = PlayAt({});

  const std::pair<float, float> gainByDistance[] = {{50, 1.0f}, {200, 0.5f}, {400, 0.25f}};
  for (const auto& [distance, gain] : gainByDistance) {
    source->Owner().SetPosition({1000, 0, distance});
    ASSERT_THAT(Gains(), ElementsAre(FloatNear(gain, 1e-4f)));
    EXPECT_THAT(voices.front().direction, IsNear({-1, 0, 0}));
  }
  source->Owner().SetPosition({1000, 0, 2001});
  EXPECT_THAT(Gains(), IsEmpty());
}

TEST_F(AudioTest, TheFewVoicesGoToMusicAndThenToTheLoudest) {
  // The gains by distance are 0.125, 0.25, 1 and 0.5. The source without a position keeps a voice
  // at 0.1 although two of the others are louder, and the remaining two voices go to 1 and 0.5.
  PlayAt({0, 0, 800});
  PlayAt({0, 0, 400});
  const auto nearest = PlayAt({0, 0, 100});
  PlayAt({0, 0, 200});
  Play()->volume = 0.1f;
  EXPECT_THAT(Gains(), UnorderedElementsAre(0.1f, 1.0f, 0.5f));

  nearest->Stop();
  // The freed voice passes to the next loudest, the one at distance 400.
  EXPECT_THAT(Gains(), UnorderedElementsAre(0.1f, 0.5f, 0.25f));
}

TEST_F(AudioTest, AClipPlayedAtAPointClearsUpAfterItself) {
  const Ref<AudioSource> source = AudioSource::PlayAtPoint(oneSecond, {1, 2, 3});
  RunSeconds(0.9f);
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(0.2f);
  // The clip ended at one second, and the source made for it is gone with it.
  EXPECT_FALSE(source);
}

TEST_F(AudioTest, AMissingClipIsOneErrorThatNamesIt) {
  LoadScene(R"(return { object "Radio" { AudioSource { clip = "no/such" } } })");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no/such.wav")));
}

}  // namespace
}  // namespace zelmar
