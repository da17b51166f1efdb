// CEffect: the base of the particle effects that the effect manager makes by kind and runs.
#pragma once
#include <array>
#include <cstdint>

#include "math/vector3d.h"

class CEffect {
public:
    static constexpr int32_t kDefaultLifetime = 60;
    // Effects this far or farther from the player are culled: neither advanced nor drawn.
    static constexpr float kCullDistance = 130.0f;
    // The script words the effect-tool scripts may set on every class, by number.
    static constexpr int kFirstScriptWord = 14, kLastScriptWord = 42;

    explicit CEffect(int32_t kind) : m_kind(kind) {}
    CEffect(const CEffect&) = delete;
    CEffect& operator=(const CEffect&) = delete;

    // The manager's operations, in the order of their slots.
    // Once, after owner, target, position and kind are set: classes take their particles here.
    virtual void Init() {}
    // Culls the effect unless it is near the player; answers the culled flag.
    virtual bool Update();
    // One logic frame of the particles; not called while culled.
    virtual void UpdateParticles() {}
    virtual void RenderParticles() {}
    // Gives every particle back to the pools; called before the effect is deleted.
    virtual void FreeParticles() {}
    // The keep-alive test: false releases the effect. Here: no owner, or the owner still found.
    virtual bool IsOwnerAlive();
    // The script words copied into the particles.
    virtual void SetupParticles() {}
    // -1 keeps a component.
    virtual void SetColor(int red, int green, int blue);
    virtual void EmptyHook(int value);
    // -1 keeps the blend factor.
    virtual void SetDestBlend(int value);
    virtual void SetTexture(const char* name);
    virtual ~CEffect() = default;

    void SetOwner(uint32_t id) { m_ownerId = int32_t(id); }
    // Keeps the target's id and position when the target is found; otherwise nothing changes.
    void SetTarget(uint32_t id);
    bool IsOwnerFound() const;
    bool IsExpired() const { return m_frame >= m_lifetime; }
    bool IsNearPlayer() const;

    // The manager's per-effect steps of a logic frame and of a drawn frame.
    void Tick(uint32_t ownerId);
    bool KeepAlivePredicate() { return IsOwnerAlive(); }
    void RenderIfVisible();

    // A script word by number, as raw bits, a float or an integer; false for a word the class lacks.
    bool SetScriptWord(int word, uint32_t bits);
    bool SetScriptFloat(int word, float value);
    bool SetScriptInt(int word, int32_t value);
    float GetScriptFloat(int word) const;
    int32_t GetScriptInt(int word) const;
    bool HasScriptWord(int word) const;

    int32_t m_kind;
    Vector3d m_pos;
    Vector3d m_targetPos;
    int32_t m_ownerId = 0;
    int32_t m_targetId = 0;
    int32_t m_frame = 0;
    int32_t m_lifetime = kDefaultLifetime;
    int32_t m_param = 1;
    bool m_culled = false;
    // Set when the manager releases the effect, so it is never queued for deletion twice.
    bool m_released = false;

protected:
    // Bit (word - kFirstScriptWord) set for each script word the class has; its constructor sets it.
    uint32_t m_scriptWordMask = 0;

private:
    std::array<uint32_t, kLastScriptWord - kFirstScriptWord + 1> m_scriptWords{};
};
