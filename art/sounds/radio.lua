local radio = require "sounds/kit/radio"

local function tower(text) return radio.call("pilot", text) end
local function wingman(text) return radio.call("wingman", text) end

return {
  sounds = {
    mission_start = tower "Eagle one, this is control. You are cleared to engage. Good hunting.",
    bandits_inbound = tower "Bandits inbound. Weapons free.",
    ground_targets = tower "Surface targets ahead. Begin your attack run.",
    next_wave = tower "More contacts on radar. Stay sharp.",
    cleared_for_takeoff = tower "Eagle one, deck is clear. Cleared for take off.",
    welcome = tower "Welcome aboard, pilot. Your jet is ready.",
    training = tower "Follow the markers, and fly through the rings.",
    return_to_area = tower "You are leaving the combat zone. Turn back now.",
    time_running_out = tower "We are running out of time.",
    last_target = tower "One target left. Finish it.",
    mission_accomplished = tower "Mission accomplished. Return to base.",
    mission_failed = tower "Mission failed. All units, pull back.",
    pilot_down = tower "Eagle one is down. Send the rescue team.",

    kill_1 = wingman "Splash one!",
    kill_2 = wingman "Good kill! Good kill!",
    kill_3 = tower "Target destroyed.",
    kill_4 = wingman "Bandit down. Nice shot!",
    kill_5 = tower "Direct hit.",
    missile_away = wingman "Fox two!",
    missile_incoming = wingman "Missile incoming! Break, break!",
    under_attack_1 = wingman "Bandit on your six!",
    under_attack_2 = wingman "You are taking fire!",
    under_attack_3 = wingman "He is right behind you. Shake him off!",
    mayday = wingman "May day, may day! I am going down!",

    pull_up = radio.cockpit "Pull up. Pull up.",
    altitude = radio.cockpit "Altitude. Altitude.",
    missile_warning = radio.cockpit "Warning. Missile.",
    target_locked = radio.cockpit "Target locked.",
    damage_critical = radio.cockpit "Warning. Damage critical.",
    out_of_missiles = radio.cockpit "Missiles empty.",

    chatter_loop = radio.chatter(24, {
      { 1, "pilot", "Falcon two, say position." },
      { 4, "wingman", "Falcon two, ten miles north, angels five." },
      { 12, "pilot", "Copy. Wind two seven zero at twelve." },
      { 17, "wingman", "Roger. Holding pattern." },
    }),
  },
}
