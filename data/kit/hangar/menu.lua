-- What the hangar's pieces share: calls to its controller, and the switching of panels.
local menu = {}

--- A call to one of `MenuManager`'s operations.
function menu.call(operation, ...) return call("/Hangar", "MenuManager." .. operation, ...) end

function menu.show(path) return call(path, "SetActive", true) end
function menu.hide(path) return call(path, "SetActive", false) end

--- Leaves one panel for another, with the button's sound.
function menu.switch(from, to)
  return { menu.hide(from), menu.show(to), menu.call "playBtnSound" }
end

return menu
