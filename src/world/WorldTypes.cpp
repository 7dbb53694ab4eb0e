/*
 * Enters the world's classes in the reflection system through one call, grouped into maps with
 * terrain and forest, sky, water, scenery and legacy terrain. Naming each class as a template
 * argument ties the list to the headers above: a class that is renamed or removed stops the build
 * here.
 */
#include "world/WorldTypes.h"

#include "engine/reflection/TypeInfo.h"
#include "world/forest/VerdexForestGenerator.h"
#include "world/forest/VerdexForestLightEvaluation.h"
#include "world/forest/VerdexLightmap.h"
#include "world/forest/VerdexTreeCollision.h"
#include "world/legacy/AutoScaledTerrain.h"
#include "world/legacy/HeightField.h"
#include "world/legacy/ModernTerrainGenerator.h"
#include "world/scenery/MergeMesh.h"
#include "world/scenery/VerdexLocation.h"
#include "world/scenery/VerdexTangent.h"
#include "world/scenery/VerdexVehicleTrack.h"
#include "world/sky/CamAndFogDistance.h"
#include "world/sky/SkyPieces.h"
#include "world/sky/SkyboxSettings.h"
#include "world/sky/VerdexCloudArea.h"
#include "world/sky/VerdexDistantClouds.h"
#include "world/sky/VerdexRenderCubemap.h"
#include "world/sky/VerdexWeather.h"
#include "world/terrain/SO_Maps.h"
#include "world/terrain/VerdexTerrainGenerator.h"
#include "world/water/FoamController.h"
#include "world/water/FollowScript.h"
#include "world/water/ScreenRain.h"
#include "world/water/ShoreRipples.h"

namespace zelmar {

void RegisterWorldTypes() {
  // A new class in this list needs its header included above as well as a line in its group.
  RegisterType<SO_Map>();
  RegisterType<SO_Maps>();
  RegisterType<SO_Terrain>();
  RegisterType<SO_Terrains>();
  RegisterType<VerdexTerrainGenerator>();
  RegisterType<VerdexForestGenerator>();
  RegisterType<VerdexForestLightEvaluation>();
  RegisterType<VerdexLightmap>();
  RegisterType<VerdexTreeCollision>();

  RegisterType<CamAndFogDistance>();
  RegisterType<SkyboxSettings>();
  // VerdexCirrus and some others in this group have no header of their own name among the
  // includes, so look for them in one that declares several classes.
  RegisterType<VerdexCirrus>();
  RegisterType<VerdexCloudArea>();
  RegisterType<VerdexDistantClouds>();
  RegisterType<VerdexMoveSky>();
  RegisterType<VerdexRenderCubemap>();
  RegisterType<VerdexSunFlare>();
  RegisterType<VerdexSunMoonTexture>();
  RegisterType<VerdexWeather>();

  RegisterType<FoamController>();
  RegisterType<FollowScript>();
  // RainDrops and ScreenEffects likewise have no include named after them.
  RegisterType<RainDrops>();
  RegisterType<ScreenEffects>();
  RegisterType<ShoreRipples>();

  RegisterType<MergeMesh>();
  RegisterType<VerdexBaseLocation>();
  RegisterType<VerdexLocation>();
  RegisterType<VerdexTangent>();
  RegisterType<VerdexVehicleTrack>();

  RegisterType<AutoScaledTerrain>();
  RegisterType<HeightField>();
  RegisterType<ModernTerrainGenerator>();
  RegisterType<TerrainDetail>();
  RegisterType<TerrainNeighbors>();
}

}  // namespace zelmar
