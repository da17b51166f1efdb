// CQelEffect: an effect keyed by effect id, built from primitives, sounds and effect files.
#pragma once
#include <cstdint>
#include <vector>

#include "actor/render_object.h"

class CEffectPrim;

// Least stand-in until the scripted effects are built: it draws nothing, keeps what it is told and
// ends after its duration in frames, telling its owner.
class CQelEffect : public CRenderObject {
public:
    struct Message {
        int32_t message;
        intptr_t args[4];
    };

    CQelEffect() = default;
    // An owner still held hears that the effect has ended.
    ~CQelEffect() override;

    void InitStrEffect(CGameObject* owner, int32_t effectId, const Vector3d& offset);
    // Counts the frames; the last tells the owner 23 and ends the effect.
    bool OnProcess() override;
    void Render(const Matrix&) override {}
    // Every message is kept. 24: the owner is gone. 14 carries a pointer to the target point and one to
    // a second point, either null; 44 a count. 25 from a primitive: it has ended; 25 with a nonzero
    // first value drops every primitive. 143 with 735..738 hands the last primitive a spawn state.
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;
    // A new primitive of the id at the offset from the effect, in this effect's list and the world's
    // objects; null when there is no world to run it.
    CEffectPrim* LaunchPrim(int32_t primId, float x, float y, float z);
    // Ends no sooner than frames from now.
    void KeepAlive(int32_t frames);

    // Least stand-in for the table of effect durations: every effect lasts the frames of the stand-in
    // duration, none unless a test sets it.
    static int GetDuration(int effectId);
    static inline int s_standInDuration = 0;

    CGameObject* m_owner = nullptr;
    int32_t m_effectId = 0;
    Vector3d m_offset;
    std::vector<Message> m_messages;
    float m_screenX = 0, m_screenY = 0;
    int32_t m_scriptInt1 = 0;
    int32_t m_frame = 0;
    int32_t m_duration = 0;
    // The target point, and the second point message 14 gives.
    float m_targetX = 0, m_launchParam = 0, m_targetZ = 0;
    Vector3d m_savedPos;
    // Written by primitives that reach the ground.
    int32_t m_groundHit = 0;
    std::vector<CEffectPrim*> m_prims;
    // The colour and destination-blend overrides of every triangle its primitives draw (-1: none).
    int32_t m_colourOverride[3] = {-1, -1, -1};
    int32_t m_destBlendOverride = -1;
};
