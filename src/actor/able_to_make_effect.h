// CAbleToMakeEffect: the sprite object that carries scripted effects: it launches them at its own
// position, keeps them in its list to find, stop and tell them later, and tells them when it goes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "actor/attached_effect.h"
#include "actor/render_object.h"

class CQelEffect;

class CAbleToMakeEffect : public CRenderObject {
public:
    CAbleToMakeEffect() = default;
    // Every effect still attached is told its owner is gone; the world keeps and ends them.
    ~CAbleToMakeEffect() override;

    // The effect-list messages: 23 (an effect ended), 84 to 87 (keyed and held effects), 109 (remove
    // one effect), 120 (ask whether one runs), 143 (pass a value to effects of an id).
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;

    // A new effect of the id at the offset turned by angle degrees about the vertical axis; null when
    // effects are off (unless the id is always shown), the id is outside 0..60000 or none is made.
    CQelEffect* LaunchEffect(int32_t effectId, const Vector3d& offset, float angle);
    bool HasAttachedEffect(int32_t effectId) const;
    // The first attached effect of the id, or null.
    CQelEffect* FindAttachedEffect(int32_t effectId) const;
    // Whether that very effect is attached.
    bool HasEffect(const CQelEffect* effect) const;

    // In launch order. The two fields only ever hold an effect of the list: one that leaves the list
    // leaves them too, so neither can outlive the effect it names.
    std::vector<AttachedEffect> m_effectList;
    CQelEffect* m_keyedEffect = nullptr;
    CQelEffect* m_heldEffect = nullptr;

protected:
    // Every attached effect of the id leaves the list, each told its owner is gone.
    void StopAttachedEffects(int32_t effectId);
    // That attached effect leaves the list, told its owner is gone; nothing for one not attached.
    void StopFieldEffect(CQelEffect* effect);

private:
    // Takes the entry out of the list and out of the fields.
    AttachedEffect Forget(size_t index);
    // Forgets the entry, then tells the effect its owner is gone: the list is settled before the
    // effect's handler runs.
    void StopAttached(size_t index);
    // Message 109 without the effect manager: the first effect of the id.
    void StopFirstOf(int32_t effectId);
    // Message 120: whether an effect of the id runs, for the manager's types by the sender's id.
    bool IsEffectRunning(CGameObject* sender, int32_t effectId) const;
    // Message 143 to every effect of the id, each still attached when its turn comes.
    void PassValue(int32_t effectId, intptr_t value);
    // The index of the first entry of the id, or of the effect; the list's size when there is none.
    size_t IndexOf(int32_t effectId) const;
    size_t IndexOf(const CQelEffect* effect) const;
    // Message 80 with the value to a kept effect.
    void SendValue(CQelEffect* effect, intptr_t value);
};
