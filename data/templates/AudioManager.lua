return object "AudioManager" {
  AudioManager { _audioSourceSfx = "Effects", _audioSourceMusic = "Music" },
  object "Effects" { AudioSource { volume = 0.8 } },
  object "Music" { AudioSource { volume = 0.5, loop = true } },
}
