return object "Scene" { Scene_Manager { _firebaseEvent = "Scene_Hangar_Aircraft_Carrier" } }
