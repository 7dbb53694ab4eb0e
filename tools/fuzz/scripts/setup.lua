-- Makes the profile that the kill runs start from, on a copy of the sample one: a pilot past the
-- first-run guide, with cash to spend and the second short-range type still to buy.
for _, chest in ipairs { "Chest Bronze", "Chest Silver", "Chest Gold" } do set_pref(chest, 1) end
set_pref("SRmissile1bought", 0)
set_pref("cash", 100000)
wait(3)
