// The camera: its view angles and distances and the limits they keep to.
#pragma once
#include "core/static_object.h"

// Least stand-in until the camera is built: the view values the options set and the limits they
// are clamped to, as the camera starts.
class CView {
public:
    float m_outdoorLatitude = -45.0f;
    float m_outdoorDistance = 300.0f;
    float m_indoorLatitude = -45.0f;
    float m_indoorDistance = 300.0f;
    float m_minDistance = 230.0f;
    float m_indoorMaxDistance = 300.0f;
    float m_outdoorMaxDistance = 400.0f;
};

// Built and destroyed by the static-object list.
inline CStaticObject<CView> g_viewObject;
