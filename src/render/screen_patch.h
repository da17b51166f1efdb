// A rectangle of a target surface kept aside, so what is drawn over it can be taken away again.
#pragma once
#include "platform/display.h"

class CScreenPatch {
public:
    CScreenPatch() = default;
    ~CScreenPatch();
    CScreenPatch(const CScreenPatch&) = delete;
    CScreenPatch& operator=(const CScreenPatch&) = delete;

    // Keeps the target's pixels under rect (within the target); an empty rect keeps nothing and
    // succeeds. False when they cannot be kept: Restore then puts nothing back.
    bool Save(platform::Surface* target, const platform::Rect& rect);
    // Puts the kept pixels back where they were taken from; true when there was nothing to put back.
    bool Restore(platform::Surface* target);

private:
    // A picture of the rectangle's size in 32-bit pixels, so any display format is kept losslessly.
    bool MakeSurface(int width, int height);

    platform::Surface* m_surface = nullptr;
    platform::DirectDraw* m_owner = nullptr;
    platform::Rect m_rect;
    bool m_kept = false;
};
