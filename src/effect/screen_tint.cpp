// CScreenTint: the colour factor that ground surfaces and scene-model faces are multiplied by.
#include "effect/screen_tint.h"

#include "effect/weather_mgr.h"

Vector3d CScreenTint::GetAmbient() { return g_weatherMgr.m_ambient; }

Vector3d CScreenTint::GetColourFactor() { return g_weatherMgr.m_sceneLight; }

Vector3d CScreenTint::HeadingVector() { return CWeatherMgr::GetLightDirection(); }
