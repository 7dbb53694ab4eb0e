-- Prints what a killed game left stored, once it has started again.
wait(0.5)
local function number(key) return math.tointeger(pref(key) or 0) or -1 end
print("stored cash " .. number "cash")
print("stored earned " .. number "TotalEarnedCash")
print("stored bought " .. number "SRmissile1bought")
local passed = 0
while number(("Level%dUnlocked"):format(passed + 2)) == 1 do passed = passed + 1 end
print("stored passed " .. passed)
print("stored errors " .. #errors())
for _, error in ipairs(errors()) do print("error: " .. error) end
