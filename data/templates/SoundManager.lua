return object "SoundManager" {
  SoundManager {
    masterAudioSource = "Interface sounds",
    bgMusicAudioSource = "Music",

    bgMusicSfx = "music/hangar_loop",
    gameplayBgMusicSfx = "music/mission_dogfight_loop",
    victorySfx = "music/victory",
    defeatSfx = { "radio/mayday", "radio/mission_failed", "music/defeat" },

    buttonAndAlertsSfx = { "ui/click", "ui/back", "ui/confirm", "ui/medal" },
    purchaseAlertsSfx = { "ui/error", "ui/purchase" },
    cashButtonSfx = "ui/coins",
    errorSfx = "ui/error",
    panelOpeningSfx = "ui/panel_open",
    sliderClickLoopSfx = "ui/slider_tick",
    startScreenSfx = "ui/title",
    spinWheel = "ui/swish_long",
    LoginSfx = "ui/login",
    Swishes4UISfx = "ui/swish",
    Hologram_Idle_animation_Sfx = "ui/hologram",
    twoX_sound = "ui/reward_doubled",
    twoX_sound_2 = "ui/coins",
    RewardReceivedAC = "ui/reward",

    flares = "weapons/flare",
    checkpoint = "alerts/ring_passed",
    suspense = "alerts/suspense_loop",
    dialoguesSfx = {
      "radio/mission_start", "radio/missile_incoming", "radio/bandits_inbound", "radio/ground_targets",
      "radio/chatter_loop",
    },
  },
  object "Interface sounds" { AudioSource { ignoreListenerPause = true } },
  object "Music" { AudioSource { loop = true, playOnEnable = false } },
}
