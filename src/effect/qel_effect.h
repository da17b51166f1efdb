// CQelEffect: an effect keyed by effect id, built from primitives, sounds and effect files.
#pragma once
#include <cstdint>
#include <vector>

#include "actor/render_object.h"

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
    // Every message is kept; 24 (the owner is gone) makes it forget its owner. 14 carries a pointer to
    // the target point and one to a second point or null; 44 a count.
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;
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
    int32_t m_frames = 0;
    // Frames added to its duration, and its colour override (-1: none).
    int32_t m_extraFrames = 0;
    int32_t m_colourOverride[3] = {-1, -1, -1};
};
