-- zelmar-drive --player-only --seed 11
-- An hour of a player who does anything at all, from a fresh profile.
local random_player = require "lib.random_player"

random_player.play { minutes = 60, print_every = 10 }
