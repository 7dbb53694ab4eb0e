-- Sounds of the weather, played by what the weather brings.
return {
  SO_AudioClips "Thunder" { Audios = { "ambience/thunder" } },
}
