// An effect made by a test itself whose particles go back to the pools however the test ends.
#pragma once

namespace effect_testing {

template <class Effect>
class FreedEffect : public Effect {
public:
    ~FreedEffect() override { this->FreeParticles(); }
};

}  // namespace effect_testing
