-- zelmar-drive --player-only --seed 7
-- A few minutes of a player who does anything at all, from a fresh profile.
local random_player = require "lib.random_player"

random_player.play { minutes = 4 }
