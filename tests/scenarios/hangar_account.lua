-- The hangar shows what is stored from its first frame; signing in or flying as a guest starts afresh and
-- shows that at once; the back key asks before quitting; skins preview and are worn once bought.
local enter_hangar = require("lib.hangar").enter

local function text(path) return get(path, "Text.text") end
local function count(event)
  local found = 0
  for _, logged in ipairs(events()) do found = found + (logged == "v1_" .. event and 1 or 0) end
  return found
end
-- What the Mirage wears, on the deck and in a mission alike.
local function paint() return get("Mirage2000 Skin", "Material.parameters")._MainTex end
local function rank() return text "Rank Caption/Progress":match "(%d%d)$" end
local function open_account()
  tap "Settings"
  wait(0.5)
  tap "Account Tab"
  wait(0.3)
end

enter_hangar()
for key, value in pairs {
  XP = 2000, cash = 777, SRmissile2bought = 1, SRmissileSelected = 2, ["Vympel R-74M_mslLeft"] = 42,
  SelectedControls = 2, FirstAppOpen = 0, TutorialPlayed = 1,
} do set_pref(key, value) end

-- A new run starts with the counts in memory at nothing: the armoury must show the stored ones as it opens.
restart()
enter_hangar()
assert(text "Wallet/Cash/Label" == "777" and rank() == "03", rank())
tap "Armoury"
wait(0.5)
assert(text "Short 3/Details/Count" == "42", text "Short 3/Details/Count")
assert(text "Short 1/Details/Count" == "300")
assert(exists "Short 3/Card/Carried" and exists "Short 1/Card/Owned")

-- The back key leaves the armoury for the main panel, which stayed up under it, so it asks before quitting.
key("Escape", true) key("Escape", false)
wait(0.2)
assert(exists "Quit Dialog" and not exists "Armoury Panel" and exists "Main Panel",
       "the back key did not go back from the armoury and ask to quit")
-- Over the main panel the back key keeps asking; the question's own answer dismisses it.
key("Escape", true) key("Escape", false)
wait(0.2)
assert(exists "Quit Dialog" and exists "Main Panel")
tap "Quit Dialog/Notice/Window/Body/No"
wait(0.2)
assert(not exists "Quit Dialog")

-- The settings stand in for the main panel, which comes back when they close.
tap "Settings"
wait(0.5)
assert(exists "Settings Screen" and not exists "Main Panel")
tap "Settings Dialog/Window/Header/Close"
assert(exists "Main Panel" and not exists "Settings Screen")

-- Declining the sign-in changes nothing.
open_account()
tap "Signed Out/Sign In"
wait_until(function() return exists "Sign-in Prompt" end, 2)
tap "Decline Sign-in"
wait(0.5)
assert(pref "cash" == 777 and pref "XP" == 2000 and pref "SRmissileSelected" == 2)

-- Accepting wipes all but the control scheme, and the hangar shows the new player at once.
tap "Signed Out/Sign In"
wait_until(function() return exists "Sign-in Prompt" end, 2)
tap "Accept Sign-in"
wait(1)
assert(not exists "Settings Screen" and exists "Main Panel")
assert(pref "cash" == nil and pref "XP" == nil and pref "SelectedControls" == 2)
assert(text "Wallet/Cash/Label" == "0" and rank() == "01", rank())
assert(text "Pilot Card/Gamer Tag" == "PILOT", text "Pilot Card/Gamer Tag")
-- The new player's start counts, as the armoury shows them when it opens.
tap "Armoury"
wait(0.5)
assert(text "Short 1/Details/Count" == "300" and text "Short 3/Details/Count" == "0")
assert(exists "Short 1/Card/Carried" and exists "Short 3/Card/Locked")
tap "Armoury Panel/Back"

-- Signing out leads to the sign-in panel; a guest starts afresh, and the scheme is kept.
open_account()
tap "Signed In/Sign Out"
wait(0.5)
assert(exists "Login Panel" and not exists "Main Panel" and not exists "Settings Screen")
-- Signing out wiped everything, the control scheme too.
assert(pref "SelectedControls" == nil)
set_pref("cash", 500)
set_pref("SelectedControls", 2)
-- A games service that takes its time is waited for, however long, and its answer is taken.
trouble("games/sign-in", "stall")
tap "Credentials/Sign In"
wait(1)
assert(exists "Login Panel/Waiting" and not exists "Login Panel/Credentials")
wait(30)
assert(exists "Login Panel/Waiting" and not exists "Login Panel/Credentials")
trouble("games/sign-in", "none")
wait_until(function() return exists "Sign-in Prompt" end, 2)
tap "Decline Sign-in"
wait(0.5)
assert(exists "Login Panel/Credentials" and not exists "Main Panel")
local gyro = count "SelectedControls_Gyro"
tap "Guest"
wait(0.5)
assert(exists "Main Panel" and not exists "Login Panel")
assert(pref "cash" == nil and pref "SelectedControls" == 2 and count "SelectedControls_Gyro" == gyro + 2)
assert(text "Pilot Card/Gamer Tag" == "GUEST" and text "Wallet/Cash/Label" == "0")

-- The jets stop at both ends of the list; a jet that is only looked at is not flown.
set_pref("cash", 10000)
call("/Hangar", "MenuManager.Update_Cash")
tap "Play"
wait(1)
call("/Hangar", "MenuManager.OnClickPrevious_JetSelection")
assert(exists "Jet Name/Mirage2000")
for _ = 1, 12 do call("/Hangar", "MenuManager.OnClickNext_JetSelection") end
assert(exists "Jet Name/F35" and text "Lock/Value" == "6 KM" and text "Buy Button/Buy/Price" == "100000")
assert(pref "active_Jet" == 0 and pref "FighterSelectedType" == 9)
tap "Jet Selection/Back"
wait(0.5)
assert(pref "FighterSelectedType" == 0)

-- A skin that is not owned is only previewed; once bought it can be worn, and it is paid for once.
tap "Play"
wait(1)
tap "Skins Button"
wait(0.5)
tap "BtnSkin_03"
assert(exists "Buy Button" and not exists "Wear Skin" and text "Buy Button/Buy/Price" == "4000")
tap "Buy Button/Buy"
tap "Purchase Confirmation/Notice/Window/Body/Yes"
wait(0.3)
call("/Hangar", "MenuManager.BuyItem")
assert(pref "cash" == 6000 and pref "Mirage2000_Skin2_Unlocked" == 1, pref "cash")
assert(count "Jet_Mirage2000_Skin_PurchasePassed_3" == 1)
tap "Purchase Success/Notice/Window/Body/OK"
tap "Wear Skin"
assert(pref "Mirage2000ActiveSkinId" == 2)
tap "BtnSkin_02"
assert(paint() == "skins/Mirage2000_Desert", "a skin that is not owned is not previewed")
tap "Skin List/Close"
wait(0.5)
assert(pref "Mirage2000ActiveSkinId" == 2 and exists "Fly" and paint() == "skins/Mirage2000_Tiger", paint())

-- Buying the same jet twice in a row charges once.
call("/Hangar", "MenuManager.JetHandlers", 1)
call("/Hangar", "MenuManager.OnClickBuy_jet")
call("/Hangar", "MenuManager.OnClickBuy_jet")
assert(pref "cash" == 0 and pref "unlock_JetsF5" == 1 and pref "active_Jet" == 1)
assert(count "Jet_Purchased_2" == 1)

-- The mission flies the jet chosen last, in its skin.
call("/Hangar", "MenuManager.JetHandlers", 0)
launch(0, 1)
assert(pref "FighterSelectedType" == 0 and paint() == "skins/Mirage2000_Tiger")
require("lib.errors").assert_none()
