// CGraffiSkill: the text's layout on its texture, the texture's life and its drawing over the cells.
#include "actor/graffiti_skill.h"

#include <algorithm>
#include <cstring>

#include "actor/actor_directory_port.h"
#include "actor/graffiti_msgs.h"
#include "actor/turned_cells.h"
#include "render/texture.h"
#include "render/texture_cache.h"

namespace {

constexpr int32_t kAlphabetColumns = 8;

// The alphabet cell and advance of a letter; -1 for none.
struct Letter {
    int32_t glyph;
    int32_t advance;
};

// Takes an unsigned char so that bytes above 127 stay positive and fall through to the last line,
// which gives a blank half as wide as a letter.
Letter LetterOf(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return {c - 'A', 32};
    if (c >= 'a' && c <= 'z') return {26 + c - 'a', 32};
    if (c >= '0' && c <= '9') return {54 + c - '0', 32};
    if (c == '?') return {53, 16};
    if (c == '!') return {54, 16};
    return {-1, 16};
}

size_t WordLengthAfter(std::string_view text, size_t space) {
    // For a space that ends the text, start equals the size, so find gives npos and the length is
    // 0.
    const size_t start = space + 1, end = text.find(' ', start);
    return (end == std::string_view::npos ? text.size() : end) - start;
}

}  // namespace

CGraffiSkill::CGraffiSkill() : CSkill(0) {}

CGraffiSkill::~CGraffiSkill() { ReleaseTexture(); }

void CGraffiSkill::ReleaseTexture() {
    // Deleting null does nothing, and clearing the pointer keeps the destructor from deleting the
    // same texture twice. The alphabet texture comes from the cache and is not deleted here.
    delete m_textTexture;
    m_textTexture = nullptr;
}

void CGraffiSkill::HandleMsg(CGameObject* sender, int32_t message, intptr_t par1, intptr_t par2,
                             intptr_t par3) {
    switch (message) {
        case MsgNo(GraffitiMsg::kId):
            m_unitId = int32_t(par1);
            m_gid = uint32_t(m_unitId);
            return;
        case MsgNo(GraffitiMsg::kTaken): return;
        case MsgNo(GraffitiMsg::kText): {
            const auto* text = reinterpret_cast<const char*>(par1);
            // The length is cut to leave room for the terminator, and a null text becomes an empty
            // one.
            const size_t n = text ? strnlen(text, sizeof m_text - 1) : 0;
            std::memcpy(m_text, text ? text : "", n);
            m_text[n] = 0;
            m_textCellX = int32_t(par2);
            m_textCellY = int32_t(par3);
            return BuildTextTexture();
        }
        // This signature carries three values, so the actor's handler gets 0 as its fourth.
        default: return CGameActor::SendMsg(sender, message, par1, par2, par3, 0);
    }
}

GraffitiLayout CGraffiSkill::LayOutText(std::string_view text) {
    GraffitiLayout out;
    // Short texts sit lower, long ones start above the texture; what falls outside is cut off.
    out.penY = (144 - int32_t(text.size())) / 24 * kLineHeight;
    auto newLine = [&out] {
        out.penY += kLineHeight;
        out.penX = 0;
    };
    int32_t advance = kCellSize;  // a leading space moves on by a whole cell
    for (size_t k = 0; k < text.size() && out.penY < kTextureSize; ++k) {
        int32_t glyph = -1;
        if (text[k] == ' ') {
            // The word ahead is measured in whole cells, even for narrow characters, so that it
            // moves to the next line unbroken.
            if (out.penX + int64_t{kCellSize} * int64_t(WordLengthAfter(text, k)) >= kLineEnd) newLine();
        } else {
            const Letter letter = LetterOf(static_cast<unsigned char>(text[k]));
            glyph = letter.glyph;
            advance = letter.advance;
        }
        if (out.penX + advance >= kLineEnd) newLine();
        // The line breaks above may have passed the bottom since the loop's own test.
        if (out.penY >= kTextureSize) break;
        // Characters without a glyph leave a gap, since the pen still moves on.
        if (glyph >= 0) out.glyphs.push_back({glyph, out.penX, out.penY, advance});
        out.penX += advance;
    }
    return out;
}

void CGraffiSkill::BuildTextTexture() {
    // A text written again replaces the texture of the last.
    ReleaseTexture();
    m_alphabetTexture = g_textureCache.GetTexture("effect\\alpabet.bmp");
    m_textTexture = g_textureCache.CreateTexture(kTextureSize, kTextureSize, 0, nullptr);
    const GraffitiLayout layout = LayOutText(m_text);
    // Glyph 28, the letter c, lies in column 28 % 8 = 4 and row 28 / 8 = 3 of the alphabet.
    if (m_textTexture)
        for (const GraffitiGlyph& g : layout.glyphs)
            m_textTexture->CopyRect(m_alphabetTexture, g.glyph % kAlphabetColumns * kCellSize,
                                    g.glyph / kAlphabetColumns * kCellSize, kCellSize, kCellSize, g.x, g.y,
                                    g.width, kCellSize);
    m_penX = layout.penX;
    m_penY = layout.penY;
    const CActorDirectoryPort* host = GetActorDirectory();
    const CGameActor* player = host ? host->GetPlayer() : nullptr;
    // The angle is taken once, when the text is built, so the writing stays put when the player
    // turns later.
    m_textAngle = player ? player->m_angle : 0;
}

void CGraffiSkill::Render(const Matrix& view) {
    // No texture exists before the first text message.
    if (!m_textTexture) return;
    const int32_t half = kCellsOnASide / 2;
    DrawTurnedCells(view, m_textCellX - half, m_textCellY - half, kCellsOnASide, m_textAngle, true,
                    0xFFFFFFFF, m_textTexture);
}
