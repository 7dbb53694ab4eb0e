local function scene(name, number)
  return SO_Scene { _name = name, _sceneEnm = number or name }
end

return SO_Scenes "SO_Scenes" {
  Splash = scene "Splash",
  Tutorial = scene "Tutorial",
  Hangar = scene("Hangar_Aircraft_Carrier", "Hangar"),
  JetSelection = scene "JetSelection",
  HangarAttack = scene "JetSelection",
  GameplayCampaign = scene "Gameplay_Campaign",
  GameplaySeaOffensive = scene "Gameplay_SeaOffensive",
  GameplaySurvival = scene "Gameplay_Survival",
  GameplayOneVsOne = scene "Gameplay_OneVsOne",
}
