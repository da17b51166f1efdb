// The rich-text piece: its tag list, its size, its drawing and its icon and monster-link clicks.
#include "ui/controls/rich_string.h"

#include <cstdlib>

#include "context/client_context.h"
#include "context/resource_names.h"
#include "context/window_ids.h"
#include "data/inventory_item.h"
#include "res/bitmap_res.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_collection_msgs.h"

namespace {

// Turns one run of tagged text into a small window that draws itself and answers clicks. SetText
// creates the surface, has ParseTags split the tags from the visible text, and sizes the window to
// the result. Drawing, cursor and clicks then depend on which of m_linkName and m_imageItem the
// tags filled.
constexpr int kRichIconSize = 24;
constexpr int kRichLinkCursor = 2;

// A two-digit hexadecimal field of a colour value; missing digits read as 0.
int32_t RichHexPair(std::string_view value, size_t at) {
    // Guards substr, which throws when the start lies past the end; a four-digit colour therefore
    // gets 0 for its last part.
    if (at >= value.size()) return 0;
    // The two characters are copied because strtol needs a terminated string and would otherwise
    // run on into the next pair.
    return int32_t(std::strtol(std::string(value.substr(at, 2)).c_str(), nullptr, 16));
}

}  // namespace

std::string_view TrimRichText(std::string_view text, std::string_view set) {
    const size_t first = text.find_first_not_of(set);
    // Text made up only of characters from the set ends here, since substr would throw on npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(set) - first + 1);
}

uint32_t UIString::Colour() const { return ColourRef(m_colorR, m_colorG, m_colorB); }

// Fields that no tag mentions keep their earlier values, so parsing a second text into the same
// piece does not reset its colour, icon or link.
void UIString::ParseTags(std::string_view text) {
    // Blank-only text gives npos here; the min turns that into an empty view instead of an
    // exception.
    text = text.substr(std::min(text.find_first_not_of(kRichBlanks), text.size()));
    if (text.empty() || text[0] != '<') {
        m_text = text;
        return;
    }
    const size_t open = text.find_first_not_of('<');
    const size_t close = text.find('>');
    // Without a ">" the list runs to the end of the input and the visible text is empty, though
    // the tags are still read.
    const std::string_view list =
        open == std::string_view::npos
            ? std::string_view()
            : text.substr(open, close == std::string_view::npos ? std::string_view::npos : close - open);
    m_text = close == std::string_view::npos ? std::string() : std::string(text.substr(close + 1));
    m_text = m_text.substr(0, m_text.find('<'));

    size_t at = 0;
    while (at < list.size()) {
        const size_t eq = list.find('=', at);
        if (eq == std::string_view::npos) return;
        const std::string_view key = TrimRichText(list.substr(at, eq - at), kRichBlanks);
        if (key.empty()) return;
        if (key == "image" || key == "link" || key == "font") {
            // These values sit between quotes, so they may contain blanks. A missing quote stops
            // the parsing and leaves the tags read before it in force.
            const size_t quote = list.find('"', eq);
            const size_t end = quote == std::string_view::npos ? quote : list.find('"', quote + 1);
            if (end == std::string_view::npos) return;
            const std::string value(TrimRichText(list.substr(quote + 1, end - quote - 1), " \t\""));
            if (key == "image") m_imageItem = value;
            if (key == "link") {
                m_linkName = value;
                // A link sets its own blue, so a color tag counts only when it comes after the
                // link in the list.
                m_colorR = m_colorG = 10;
                m_colorB = 255;
            }
            at = end + 1;
        } else if (key == "color" || key == "size") {
            // These values need a blank on both sides: "color= FF8000 " gives 255, 128, 0. A size
            // value is stepped over without being stored.
            const size_t start = list.find_first_of(kRichBlanks, eq);
            const size_t end =
                start == std::string_view::npos ? start : list.find_first_of(kRichBlanks, start + 1);
            if (end == std::string_view::npos) return;
            const std::string_view value = list.substr(start + 1, end - start - 1);
            if (key == "color") {
                m_colorR = RichHexPair(value, 0);
                m_colorG = RichHexPair(value, 2);
                m_colorB = RichHexPair(value, 4);
            }
            at = end + 1;
        } else {
            at = eq + 1;
        }
    }
}

void UIString::SetText(int w, int h, const char* text) {
    Create(w, h);
    if (std::string_view(text ? text : "") == "\n") {
        Resize(5, 5);
        m_text = "\n";
        return;
    }
    ParseTags(text ? text : "");
    const int length = int(m_text.size());
    const int width = GetTextWidth(m_text.c_str(), length, 0, 12, 0);
    // The icon takes 24 pixels to the left of the text and fixes the height: text 40 pixels wide
    // makes a piece of 64 by 24.
    if (HasIcon())
        Resize(width + kRichIconSize, kRichIconSize);
    else
        Resize(width, GetTextHeight(m_text.c_str(), length, 0, 12, 0));
}

void UIString::OnDraw() {
    if (m_text.empty()) return;
    int colour = int(Colour());
    if (!HasIcon()) {
        TextOutEx(0, 0, m_text.c_str(), int(m_text.size()), &colour, 0, 12);
        return;
    }
    const CBitmapRes* icon =
        LoadBitmapAsNamed(g_clientContext.ResourceNames().GetItemBmpPathById(m_imageItem.c_str(), false));
    if (!icon) return;
    DrawBitmap(0, 0, icon, 1);
    // The text starts in the colour of its last code.
    for (const char* p = m_text.c_str(); *p; ++p) ParseColorCode(p, &colour);
    TextOutEx(kRichIconSize, 7, m_text.c_str(), int(m_text.size()), &colour, 0, 12);
}

void UIString::OnMouseShape(int, int) {
    if (!m_linkName.empty() || HasIcon()) g_uiInput.SetCursor(kRichLinkCursor);
}

void UIString::OnLBtnUp(int, int) {
    // The link comes first, so a piece with both a link and an icon opens the monster window only.
    if (!m_linkName.empty()) {
        UIWindow* monster = g_windowMgr.MakeWindow(window_ids::kMonsterDisplayWnd);
        if (!monster) return;
        // The message carries a raw pointer into m_linkName, valid only while this piece lives and
        // the name is unchanged.
        monster->SendMsg(this, kCtlLinkClicked, intptr_t(m_linkName.c_str()), 1, 0, 0);
        // Without the quest window the monster window stays where it opened.
        const UIWindow* quest = g_windowMgr.GetWindow(window_ids::kNewQuestWnd);
        // The positions are added up: parent (10, 20), piece (30, 40) and quest window (100, 200)
        // put the monster window at (240, 200).
        if (quest && m_parent)
            monster->Move(m_parent->m_x + m_x + quest->m_x + 100, m_parent->m_y + m_y + quest->m_y - 60);
    } else if (HasIcon()) {
        InventoryItem item;
        item.m_itemName = m_imageItem;
        if (UIWindow* description = g_windowMgr.MakeWindow(window_ids::kItemCollectionWnd))
            SendShowItem(*description, item, this);
    }
}
