// The camera's program-wide values: the view values and limits the options set, the base view
// distance and look-at snap, the sprite scales it publishes and the shake jitter it keeps.
#pragma once
#include <cstdint>

#include "core/static_object.h"

struct CameraSettings {
    // The view values that the options load and save (through the client context's camera owner)
    // and the limits they are clamped to.
    float m_outdoorLatitude = -45.0f;
    float m_outdoorDistance = 300.0f;
    float m_indoorLatitude = -45.0f;
    float m_indoorDistance = 300.0f;
    float m_minDistance = 230.0f;
    float m_indoorMaxDistance = 300.0f;
    float m_outdoorMaxDistance = 400.0f;

    // The latitude and distance the player chose on this map (the wheel and the drag change them);
    // the game mode's exit keeps them in the indoor or outdoor pair.
    float currentLatitude = -45.0f;
    float currentDistance = 300.0f;

    float baseViewDistance = 300.0f;  // set by the options and the game mode
    int32_t lookAtSnap = 0;           // option: the look-at point jumps to its target
    // Published at every update for the actor sprites.
    float spriteDepthScale = 0.000009f;
    float spriteSizeScale = 0.000036f;
    // Taken from the first shake's amplitudes, then only negated in turn.
    float jitter[3] = {0, 0, 0};
    bool jitterTaken = false;
};

// Built and destroyed by the static-object list.
inline CStaticObject<CameraSettings> g_cameraSettingsObject;
