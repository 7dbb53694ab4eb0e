-- The outputs that sounds play through, each with a volume of its own.
return {
  AudioMixerGroup "Missile Sounds" { volume = 1 },
}
