// CMsgEffect: the sprite shown over, beside or around an actor without being part of its body:
// emotion and status icons, balloons, the cart, the bird and the wolf, overlays and the digits of
// floating numbers. Its kind decides how it is placed, animated and ended.
#pragma once
#include <cstdint>

#include "actor/able_to_make_effect.h"
#include "math/vector3d.h"

class CGameActor;

// What message 14 may hand over: the sprite and action files of the object.
struct SpriteFilePair {
    const char* sprite;
    const char* act;
};

// The digit pictures, motion i of action 0 showing digit i.
inline constexpr const char* kDigitSprite = "이팩트\\숫자.spr";
inline constexpr const char* kDigitAct = "이팩트\\숫자.act";

class CMsgEffect : public CAbleToMakeEffect {
public:
    // The state of an emotion that loops until it is taken off.
    static constexpr int32_t kLoopingEmotionState = 10000;

    CMsgEffect();
    // Tells the owner it goes (message 48), so no field of the owner keeps it.
    ~CMsgEffect() override;

    bool OnProcess() override;
    // 14 (position, sprite pair, action), 22 (owner id, kind), 29 (swoop or leap to a point), 49 (owner
    // gone), 50 (attach to the sender), 53 (end), 64 (position, digit, offset); the rest to the base.
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;
    // Drawn as any sprite object while shown.
    void Render(const Matrix& view) override;

    uint8_t m_shown = 1;
    CGameActor* m_owner = nullptr;
    Vector3d m_drift;
    Vector3d m_vector;
    uint32_t m_ownerId = 0;
    int32_t m_ending = 0;
    float m_travelled = 0;
    float m_baseY = 1.0f;
    float m_baseScale = 1.0f;
    int32_t m_counter = 0;
    int32_t m_kind = 0;
    int32_t m_moving = 0;
    int32_t m_animate = 1;

private:
    void Start(const Vector3d* position, const SpriteFilePair* files, int32_t action);
    void SetKind(uint32_t ownerId, int32_t kind);
    void Aim(const Vector3d& point);
    void Attach(CGameObject* sender);
    void ShowDigit(const Vector3d& position, int32_t digit, int32_t offset);
    // The place taken from the owner by kind (msg_effect_follow.cpp).
    void Follow();
    void FollowCart(float distance);
    void FollowBird(float distance);
    void FollowWolf(float distance);
    // Moves on the ground plane by the step, counting the distance travelled.
    void MoveBy(float dx, float dz);
    // The kind's animation of the frame; false ends the object (msg_effect_kinds.cpp).
    bool Animate();
    bool PlayOnce(float ticks);
    void Loop(float ticks);
    bool AnimateEmotion(float ticks);
    bool Bounce(float ticks);
    bool AnimateBird();
    bool AnimateWolf();
    bool Rise(float ticks);
    bool Guard(float ticks);
    bool BlueMessage(float ticks);
    bool RiseAndShrink(float ticks);
    int32_t MotionCount() const;
};
