-- A player who does anything at all: taps and drags whatever shows, holds buttons, presses keys, leaves the
-- game and comes back, loses the network, meets failing and stalling services and now and then starts the
-- game again. Whatever he does, nothing may be caught or logged as an error beyond the services' own reports
-- of their failures, and no screen may hold him without a way out. When he quits, he starts the game again.
local random_player = {}

-- What the services are meant to report when they fail, which this player makes them do.
local SERVICE_FAILURES = {
  "^Failed to gather consent with error: ", "^Could not resolve all Firebase dependencies: ",
  "^Google Mobile Ads initialization failed%.", "^FetchComplete was unsuccessful", "^Retrieval hasn't finished%.",
  "^Error occurred while listening: ", "^DisplayConsentForm Error ", "ad failed to load an ad with error : ",
  "ad failed to open full screen content with error : ", "^Error sending impression data: ",
}

local function is_service_failure(message)
  for _, pattern in ipairs(SERVICE_FAILURES) do
    if message:find(pattern) then return true end
  end
  return false
end

local KEYS = { "Escape", "Return", "Space", "W", "S", "R", "P", "D", "A", "Q", "F", "E", "C", "Tab", "Comma",
               "LeftShift", "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "PadStart", "PadA", "PadB" }
local SCOPES = { "*", "ads", "attribution", "backend", "consent", "games", "push", "remote-config",
                 "games/sign-in", "games/write", "remote-config/fetch", "ads/show" }
local TROUBLES = { "fail", "stall", "other-thread" }
-- What a keen player taps whenever he sees it, so that he gets into the air now and then.
local ONWARDS = { "PLAY", "FLY", "FLY AGAIN", "FLY AS GUEST", "ENGAGE", "FIGHT", "TAKE OFF", "GO", "NEXT",
                  "CONTINUE", "GOT IT", "OK", "CAMPAIGN", "SEA OFFENSIVE", "SURVIVAL", "ONE VS ONE", "MISSIONS" }
-- Long enough for every loading screen, short enough to notice.
local DEAD_END_SECONDS = 45
local REMEMBERED = 40

local function pick(list) return list[math.random(#list)] end

local function between(low, high) return low + (high - low) * math.random() end

--- Plays for `minutes` of simulated time; `print_every` minutes, if given, it says where it has been.
function random_player.play(options)
  local minutes = options.minutes
  local done, held_keys, troubled = {}, {}, {}
  local offline, restarts, quits, flights, scenes, screens = false, 0, 0, 0, {}, {}
  local played, last_change, last_look, last_scene, errors_seen = 0, 0, nil, nil, 0

  local function did(what)
    done[#done + 1] = ("%8.1f s  %-24s  %s"):format(played, scene(), what)
    if #done > REMEMBERED then table.remove(done, 1) end
  end

  local function fail(message)
    error(("%s\nthe last things done:\n%s"):format(message, table.concat(done, "\n")), 0)
  end

  local function let_go_of_keys()
    for name in pairs(held_keys) do key(name, false) end
    held_keys = {}
  end

  -- A text need not be on a control, nor uncovered.
  local function tap_text(label)
    did("tap the text " .. label)
    local ok, message = pcall(tap, label)
    if not ok and not message:find("no control", 1, true) and not message:find("cannot be touched", 1, true) then
      error(message, 0)
    end
  end

  local actions = {
    { 40, function()
      local showing = controls()
      if #showing == 0 then return wait(between(0.1, 1)) end
      local control = pick(showing)
      did("tap " .. control)
      tap(control)
    end },
    { 8, function()
      local onwards = {}
      for _, text in ipairs(texts()) do
        for _, wanted in ipairs(ONWARDS) do
          if text == wanted then onwards[#onwards + 1] = text end
        end
      end
      if #onwards == 0 then return end
      tap_text(pick(onwards))
    end },
    { 6, function()
      local showing = texts()
      if #showing == 0 then return end
      tap_text(pick(showing))
    end },
    { 8, function()
      local showing = controls()
      if #showing == 0 then return end
      local control, dx, dy = pick(showing), math.random(-400, 400), math.random(-300, 300)
      did(("drag %s by %d, %d"):format(control, dx, dy))
      drag(control, dx, dy)
    end },
    { 6, function()
      local showing = controls()
      if #showing == 0 then return end
      local control, seconds = pick(showing), between(0.2, 3)
      did(("hold %s for %.1f s"):format(control, seconds))
      press(control)
      local ok, message = pcall(wait, seconds)
      release(control)
      if not ok then error(message, 0) end
    end },
    { 12, function()
      local name = pick(KEYS)
      if held_keys[name] then
        did("let go of " .. name)
        key(name, false)
        held_keys[name] = nil
      elseif math.random() < 0.3 then
        did("hold " .. name)
        key(name, true)
        held_keys[name] = true
      else
        did("press " .. name)
        key(name, true)
        wait(between(0.02, 0.3))
        key(name, false)
      end
    end },
    { 12, function()
      local seconds = between(0.2, 4)
      did(("wait %.1f s"):format(seconds))
      wait(seconds)
    end },
    { 2, function()
      local seconds = between(0.1, 20)
      did(("leave for %.1f s"):format(seconds))
      background(true)
      wait(seconds)
      background(false)
    end },
    { 2, function()
      offline = not offline
      did(offline and "lose the network" or "find the network")
      network(not offline)
    end },
    { 2, function()
      if next(troubled) and math.random() < 0.5 then
        did("mend the services")
        for scope in pairs(troubled) do trouble(scope, "none") end
        troubled = {}
      else
        local scope, kind = pick(SCOPES), pick(TROUBLES)
        did(("spoil %s: %s"):format(scope, kind))
        trouble(scope, kind)
        troubled[scope] = true
      end
    end },
    { 1, function()
      local x, y = between(-1, 1), between(-1, 1)
      did(("tilt %.2f, %.2f"):format(x, y))
      tilt(x, y, -math.sqrt(math.max(0, 1 - x * x - y * y)))
    end },
    { 0.4, function()
      did "start the game again"
      let_go_of_keys()
      restart()
      restarts = restarts + 1
    end },
  }
  local total = 0
  for _, action in ipairs(actions) do total = total + action[1] end
  local function any_action()
    local roll = math.random() * total
    for _, action in ipairs(actions) do
      roll = roll - action[1]
      if roll <= 0 then return action[2] end
    end
    return actions[#actions][2]
  end

  local next_report = options.print_every and options.print_every * 60
  while played < minutes * 60 do
    -- The clock starts again with the game.
    local before = clock()
    local ok, message = pcall(any_action())
    if not ok then
      if not tostring(message):find("the game has quit", 1, true) then fail(tostring(message)) end
      did "the game quit; start it again"
      quits = quits + 1
      let_go_of_keys()
      restart()
    end
    played = played + (clock() >= before and clock() - before or clock())
    local logged = errors()
    for i = errors_seen + 1, #logged do
      if not is_service_failure(logged[i]) and logged[i] ~= "SafeInvoke Error" then
        fail("caught or logged: " .. logged[i])
      end
    end
    errors_seen = #logged

    local now, look = played, scene() .. "\n" .. table.concat(texts(), "\n")
    if scene() ~= last_scene and (scene():find "^Gameplay" or scene() == "Tutorial") then flights = flights + 1 end
    last_scene = scene()
    scenes[scene()] = true
    screens[look] = true
    if look ~= last_look or #controls() > 0 then last_change = now end
    last_look = look
    if now - last_change > DEAD_END_SECONDS then
      fail(("no way out: for %d s the screen showed only this, and nothing could be touched:\n%s"):format(
        DEAD_END_SECONDS, look))
    end
    if next_report and now > next_report then
      next_report = next_report + options.print_every * 60
      local visited = {}
      for name in pairs(scenes) do visited[#visited + 1] = name end
      table.sort(visited)
      print(("%.0f min: %d restarts, %d quits, %d flights; scenes %s"):format(now / 60, restarts, quits, flights,
                                                                          table.concat(visited, ", ")))
    end
  end
  let_go_of_keys()
  local visited = {}
  for name in pairs(scenes) do visited[#visited + 1] = name end
  table.sort(visited)
  local count = 0
  for _ in pairs(screens) do count = count + 1 end
  print(("played %.1f min: %d restarts, %d quits, %d flights, %d different screens; scenes %s"):format(
    played / 60, restarts, quits, flights, count, table.concat(visited, ", ")))
  return visited
end

return random_player
