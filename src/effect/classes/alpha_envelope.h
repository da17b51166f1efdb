// The alpha envelopes of the short skill effects: alpha rises by a step up to a maximum and, from a
// fade frame on, falls by the step that empties it by the effect's last frame.
#pragma once
#include <cstdint>

class CEffect;

// Whole numbers: at the fade frame the step becomes -(alpha / frames left), divided as integers, so
// an alpha the frames left do not divide ends above 0. The step is kept in step; returns the new
// alpha, clamped to 0..maximum.
int32_t StepWholeAlpha(const CEffect& effect, int32_t fadeFrame, int32_t maximum, float& step, int32_t alpha);
// The same in floats, with frame and end given: the step then empties the alpha exactly.
float StepFloatAlpha(int32_t frame, int32_t end, int32_t fadeFrame, float maximum, float& step, float alpha);
