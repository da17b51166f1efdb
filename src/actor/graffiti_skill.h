// CGraffiSkill: a text written on the ground: its letters laid out on a texture, laid over the cells
// around its centre.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "actor/skill_unit.h"

class CTexture;

// One letter of a laid-out text: the alphabet cell and the rectangle it is stretched into.
struct GraffitiGlyph {
    int32_t glyph;
    int32_t x, y, width;
};

struct GraffitiLayout {
    std::vector<GraffitiGlyph> glyphs;
    int32_t penX = 0, penY = 0;
};

class CGraffiSkill : public CSkill {
public:
    static constexpr int32_t kTextureSize = 384, kCellSize = 32, kLineHeight = 36, kLineEnd = 352;
    static constexpr int32_t kCellsOnASide = 18;

    CGraffiSkill();
    ~CGraffiSkill() override;

    bool OnProcess() override { return true; }
    void Render(const Matrix& view) override;
    virtual void BuildTextTexture();
    // Deletes the text texture and forgets it.
    virtual void ReleaseTexture();
    virtual void HandleMsg(CGameObject* sender, int32_t message, intptr_t par1, intptr_t par2, intptr_t par3);

    // The letters of the text as they are written, rows past the texture's last left out.
    static GraffitiLayout LayOutText(std::string_view text);

    int32_t m_textCellX = 0, m_textCellY = 0;
    CTexture* m_textTexture = nullptr;
    CTexture* m_alphabetTexture = nullptr;
    char m_text[256] = {};
    int32_t m_penX = 0, m_penY = 0;
    float m_textAngle = 0;
};
