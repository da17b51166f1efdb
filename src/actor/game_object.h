// CGameObject: a scene object that lives in the world and steps itself every logic tick.
#pragma once
#include <cstdint>

#include "math/vector3d.h"

struct Matrix;

// Least stand-in until the actors are built: the operations the world calls.
class CGameObject {
public:
    CGameObject() = default;
    virtual ~CGameObject() = default;
    CGameObject(const CGameObject&) = delete;
    CGameObject& operator=(const CGameObject&) = delete;

    // false ends the object: the world deletes it.
    virtual bool OnProcess() { return true; }
    // The values may carry a pointer (message 14 hands a maker its world-file record).
    virtual void SendMsg(CGameObject* sender, int32_t message, intptr_t a, intptr_t b, intptr_t c);
    virtual void Render(const Matrix& view);

    Vector3d m_pos;
};
