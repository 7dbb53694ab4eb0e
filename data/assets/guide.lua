-- The events that end the steps of the hangar's guided first choice of a jet.
return {
  SO_Event "Guide Welcome" {},
  SO_Event "Guide Jets Opened" {},
  SO_Event "Guide Jet Chosen" {},
  SO_Event "Guide Training" {},
}
