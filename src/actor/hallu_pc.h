// CBlurPC, CHalluPC and CHalluPC2: still copies of a character made at one moment, which fade frame
// by frame until the world drops them.
#pragma once
#include "actor/player.h"

// What the three share: the copy of the source's look, pose and position, the fade step and the
// messages that colour the copy and set its fade.
class CCharacterCopy : public CPc {
public:
    explicit CCharacterCopy(CPc& source);
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;

    // Taken off m_color at each fade step: only its top byte is ever set, so a step lowers the alpha.
    uint32_t m_alphaStep = 0x10000000;

protected:
    // False once the alpha is below one step; else one step when asked.
    bool Fade(bool step);
    // Hidden copies draw nothing; invisible ones only follow the screen.
    bool DrawsNothing(const Matrix& view);
    // Message 0's colour.
    virtual void TakeColour(intptr_t red, intptr_t green, intptr_t blue);
};

// An after-image trailing a fast character: fades every frame.
class CBlurPC : public CCharacterCopy {
public:
    using CCharacterCopy::CCharacterCopy;
    bool OnProcess() override { return Fade(true); }
    void Render(const Matrix& view) override;
};

// An illusion that stands for a while, then fades every fourth frame.
class CHalluPC : public CBlurPC {
public:
    explicit CHalluPC(CPc& source) : CBlurPC(source) {}
    bool OnProcess() override;

    int32_t m_processCount = 0;
};

// An illusion tinted red whatever it is told, its weapon drawn additively.
class CHalluPC2 : public CCharacterCopy {
public:
    using CCharacterCopy::CCharacterCopy;
    bool OnProcess() override { return Fade(true); }
    void Render(const Matrix& view) override;

protected:
    void TakeColour(intptr_t red, intptr_t green, intptr_t blue) override;
};
