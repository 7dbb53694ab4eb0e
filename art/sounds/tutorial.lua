-- The instructor's lines in the training flight, one for each step.
local radio = require "sounds/kit/radio"

local function instructor(text) return radio.call("pilot", text) end
local function wingman(text) return radio.call("wingman", text) end

return {
  sounds = {
    choose = instructor "Welcome to flight school, pilot. First, choose how you want to fly.",
    steer = instructor "Now steer her. Bank left and right, climb and dive.",
    throttle = instructor "Hold boost for speed. Brake to slow down and turn tighter.",
    rings = instructor "Follow the arrow, and fly through every ring.",
    cannon = instructor "Target drone ahead. Open up with the cannon.",
    missile = instructor "Another drone, further out. Wait for the lock, then fire a missile.",
    bandit = wingman "Bandit on your six! Evade, and drop flares if he fires.",
    salvo = instructor "This one keeps his distance. Lock on, and fire a salvo.",
    last = instructor "Last bandit. Use everything you have.",
    complete = instructor "Training complete. Welcome to the squadron.",
  },
}
