// CDummyEffectLauncher: an invisible object that launches one effect where it stands and lives a
// given time.
#pragma once
#include <cstdint>

#include "actor/able_to_make_effect.h"

class CDummyEffectLauncher : public CAbleToMakeEffect {
public:
    // The life a launcher is given when it is given none, and the one whose effect hears a value.
    static constexpr int32_t kDefaultLife = 300, kValueLife = 333;

    // True while its life in ticks lasts.
    bool OnProcess() override;
    void Render(const Matrix&) override {}
    // 14: position, effect id, life in ticks (0 for the default), the value for a life of 333.
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;

    int32_t m_lifeTicks = 0;
};
