return object "Scene" { Scene_Manager { _firebaseEvent = "Scene_Gameplay_SeaOffensive" } }
