-- The instructor's lines, which the training flight plays through `TutorialManager.PlayAudioSfx`.
local lines = {}
for i, name in ipairs {
  "choose", "steer", "throttle", "rings", "cannon", "missile", "bandit", "salvo", "last", "complete",
} do
  lines[i] = SO_AudioClips("Training " .. name) { Audios = { "tutorial/" .. name } }
end
return lines
