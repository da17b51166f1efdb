// CGameObject: anything the world steps and the scene draws; the camera-relative direction rule.
#pragma once
#include <cstdint>

struct Matrix;

class CGameObject {
public:
    CGameObject() = default;
    virtual ~CGameObject() = default;
    CGameObject(const CGameObject&) = delete;
    CGameObject& operator=(const CGameObject&) = delete;

    // false ends the object: the world deletes it.
    virtual bool OnProcess() { return true; }
    // The values may carry a pointer (message 14 hands a maker its world-file record).
    virtual void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                         intptr_t a4);
    virtual void Render(const Matrix& view);
    // 0..7: which of a group's eight actions shows the facing angle from the running camera.
    virtual int32_t GetDirection(float angle);
};

// The camera-relative angle (-longitude - angle) folded into [0, 360); 0 for a non-finite one.
float FoldDegrees(float a);
// The running camera's longitude, 0 without a game.
float CameraLongitude();
// GetDirection's rule; with round, the nearest of the eight rather than the one below.
int32_t DirectionOf(float angle, bool round);
