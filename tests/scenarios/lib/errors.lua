-- What was caught or logged, less what the game logs on purpose: a reward paid away from the hangar, whose
-- cash labels are not there to refresh.
local errors_lib = {}

local EXPECTED = { ["SafeInvoke Error"] = true }

function errors_lib.unexpected()
  local found = {}
  for _, logged in ipairs(errors()) do
    if not EXPECTED[logged] then found[#found + 1] = logged end
  end
  return found
end

function errors_lib.assert_none()
  local found = errors_lib.unexpected()
  assert(#found == 0, found[1])
end

return errors_lib
