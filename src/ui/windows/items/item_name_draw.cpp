// The drawers of an item's name parts: on one line, and inside a box that wraps onto a second row.
#include <algorithm>
#include <string>

#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/inventory_item.h"
#include "render/font_dc.h"
#include "ui/ui_text_port.h"
#include "ui/window.h"
#include "ui/windows/items/item_base_wnd.h"
#include "ui/windows/items/item_name_parts.h"

namespace {

// Draws item names part by part, so that a maker's part can keep its own colour beside the rest.
// DrawItemName puts the parts on one line and returns the width it used. The box functions build
// the same parts and meet in DrawTextPartsInBox, which chooses between one line and wrapping by
// character, and returns the x it was given. Measuring and drawing share one face and height; if
// they differed, the pen would drift from the text.
constexpr int kFace = 0, kFontHeight = 12;
constexpr uint32_t kBoxShadow = 0xE0E0E0, kMakerShadow = 0xE0E0E0, kDamagedShadow = 0x5050FA,
                   kPlainShadow = 0xFFFFFF;
constexpr int32_t kDarkenedGrade = 0xADFF2F, kDarkGrade = 0x669900;
constexpr int kCutMargin = 15;
constexpr int kPipeCodeLength = 3;

int Width(UIWindow& window, std::string_view text) {
    return window.GetTextWidth(text.data(), int(text.size()), kFace, kFontHeight, 0);
}

void Draw(UIWindow& window, int x, int y, std::string_view text, uint32_t colour, uint32_t shadow) {
    // A view need not end in a null character, so it is copied into a string that lives until the
    // call returns.
    window.TextOutWithShadow(x, y, std::string(text).c_str(), int(text.size()), colour, shadow, kFace,
                             kFontHeight);
}

}  // namespace

uint32_t ItemGradeColourRef(const InventoryItem& item) {
    int32_t grade = item.GetCardColour();
    // Swapped before the bytes are reordered, while the value still has red in its high byte.
    if (grade == kDarkenedGrade) grade = kDarkGrade;
    // Exchanges the red and blue bytes: 0x669900 becomes 0x009966.
    return uint32_t((grade & 0xFF) << 16 | (grade & 0xFF00) | (grade >> 16 & 0xFF));
}

int DrawItemName(UIWindow& window, int x, int y, const InventoryItem& item, uint32_t colour, int, int,
                 bool withSlotCount) {
    ItemNameParts parts;
    BuildItemNameParts(&window, item, parts, withSlotCount);
    const uint32_t grade = ItemGradeColourRef(item);
    int width = 0;
    for (size_t k = 0; k < parts.ends.size(); ++k) {
        const std::string_view part = parts.Part(k);
        if (part.empty()) continue;
        // The maker's part wins over the state flag. The colour argument is used only for the
        // other parts of a flagged item; without the flag they take the grade colour.
        if (parts.IsMakerPart(k))
            Draw(window, x + width, y, part, parts.makerColour, kMakerShadow);
        else if (item.m_stateFlag)
            Draw(window, x + width, y, part, colour, kDamagedShadow);
        else
            Draw(window, x + width, y, part, grade, kPlainShadow);
        width += Width(window, part);
    }
    return width;
}

int UIItemBaseWnd::DrawItemNameBox(int x, int y, int boxWidth, const InventoryItem& item, int, int,
                                   int rowHeight) {
    return DrawItemNameInBox(*this, x, y, boxWidth, item, rowHeight);
}

int DrawItemNameInBox(UIWindow& window, int x, int y, int boxWidth, const InventoryItem& item,
                      int rowHeight) {
    ItemNameParts parts;
    BuildItemNameParts(&window, item, parts, false);
    return DrawTextPartsInBox(window, x, y, boxWidth, parts, ItemGradeColourRef(item), 0, rowHeight);
}

int DrawItemNameCountBox(UIWindow& window, int x, int y, int boxWidth, const InventoryItem& item,
                         uint32_t colour, int, int rowHeight) {
    ItemNameParts parts;
    BuildItemNameParts(&window, item, parts, false);
    // The count is added as a part of its own, so it is measured and wrapped together with the
    // name.
    parts.Write(FormatCheckedMsg(GetMsgStr(msg_texts::kCountMsg), {item.m_num}));
    parts.EndPart();
    return DrawTextPartsInBox(window, x, y, boxWidth, parts, colour, 0, rowHeight);
}

int DrawTextPartsInBox(UIWindow& window, int x, int y, int boxWidth, const ItemNameParts& parts,
                       uint32_t colour, int, int rowHeight) {
    const std::string_view text = parts.Text();
    auto colourOf = [&](size_t k) { return parts.IsMakerPart(k) ? parts.makerColour : colour; };
    // The test is strict: text exactly as wide as the box takes the wrapping path.
    if (Width(window, text) < boxWidth) {
        int pen = 0;
        for (size_t k = 0; k < parts.ends.size(); ++k) {
            const std::string_view part = parts.Part(k);
            if (part.empty()) continue;
            Draw(window, x + pen, y, part, colourOf(k), kBoxShadow);
            pen += Width(window, part);
        }
        return x;
    }
    // Raises the first row by half a row so that two rows sit around the given y: with y 100 and
    // row height 12 they start at 94 and 107.
    y -= rowHeight / 2;
    int pen = 0, row = 1;
    for (size_t k = 0; k < parts.ends.size(); ++k) {
        const size_t end = parts.ends[k];
        // The step has no place in the loop header because it varies: three bytes for a charset
        // tag, one whole character otherwise.
        for (size_t pos = parts.PartBegin(k); pos < end;) {
            // A tag starting right at pos is skipped, neither drawn nor measured by the pen.
            if (FindCharsetTag(text.data() + pos, int(text.size() - pos)) == 0) {
                pos += kPipeCodeLength;
                continue;
            }
            // A character may take several bytes, so the text port finds its end; the minimum
            // keeps that inside the text.
            const size_t next = std::min(g_uiText.CharNext(text, pos), text.size());
            // Measures all the text after this character, later parts included.
            const int rest = Width(window, text.substr(next));
            // The cut applies only on the second row, within 15 pixels of the right edge, when the
            // remainder does not fit: in a box of 100, pen 88 with 20 still to come gives the
            // dots.
            if (row == 2 && pen >= boxWidth - kCutMargin && pen + rest > boxWidth) {
                Draw(window, x + pen + int(next - pos), parts.IsMakerPart(k) ? y : y - 1, "...", colourOf(k),
                     kBoxShadow);
                break;
            }
            const std::string_view character = text.substr(pos, next - pos);
            Draw(window, x + pen, y, character, colourOf(k), kBoxShadow);
            pen += Width(window, character);
            // Checked after drawing, so the character that crosses the edge stays on its row and
            // the next one starts the new row. In a box of 100, a 6-pixel character at pen 96 ends
            // at 102 and wraps.
            if (pen > boxWidth) {
                pen = 0;
                ++row;
                y += rowHeight + 1;
            }
            pos = next;
        }
    }
    return x;
}
