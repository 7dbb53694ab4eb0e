local function numbered(name, count)
  local clips = {}
  for i = 1, count do clips[i] = ("%s_%d"):format(name, i) end
  return clips
end

return {
  SO_AudioClips "KillCalls" { Audios = numbered("radio/kill", 5) },
  SO_AudioClips "UnderAttackCalls" { Audios = numbered("radio/under_attack", 3) },
}
