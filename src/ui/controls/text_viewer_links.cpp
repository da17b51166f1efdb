// The text viewer's link buttons: made from the "<URL>" and "<NAVI>" links of an appended text,
// kept on their lines while scrolling, and their clicks that open the browser or start navigation.
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "context/navigation.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/controls/text_button.h"
#include "ui/controls/text_viewer.h"
#include "ui/text_markup.h"
#include "ui/web_browser.h"
#include "ui/window_mgr.h"

namespace {

// Lays clickable buttons over the links in a viewer's rows and acts on their clicks.
// MakeLinkButtons works out a row and an x for each link, and AddLinkButton stores the row in
// m_userValue and the comma-separated data in m_params. PlaceLinkButtons later reads the row to
// show, hide and move the buttons. OnLinkClicked tells the two kinds apart by m_id and reads the
// parameters by position.
constexpr int kUrlButtonId = 395, kNaviButtonId = 396;
// New buttons wait above the view until PlaceLinkButtons gives them their line.
constexpr int kLinkParkedY = -100;
constexpr int kLinkTextTop = 3;

// Parameters a link does not give count as empty.
std::string_view LinkParam(const UITextButton& button, size_t index) {
    // The view points into the button's own string, so it is good only while m_params stays
    // unchanged.
    return index < button.m_params.size() ? std::string_view(button.m_params[index]) : std::string_view();
}

int LinkNumber(const UITextButton& button, size_t index) {
    // Copied to a string because atoi needs a terminating null. A missing or non-numeric parameter
    // gives 0.
    return std::atoi(std::string(LinkParam(button, index)).c_str());
}

// A line's text before a caption, without "^" and the six characters after each.
std::string WithoutCaretRuns(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // With the loop's own step, seven characters are passed over: "a^FF0000b" gives "ab". A
        // caret too near the end just ends the loop.
        if (text[i] == '^')
            i += 6;
        else
            out += text[i];
    }
    return out;
}

}  // namespace

void UITextViewer::MakeLinkButtons(const std::string& text) {
    std::vector<LinkRecord> links;
    ExtractUrlLinks(text, links);
    for (const LinkRecord& link : links) {
        // Tags and colour codes take no room on screen, so they are removed before the text ahead
        // of the link is measured.
        const std::string before = StripColorCodes(RemoveInfoSpans(
            RemoveNaviTags(RemoveUrlTags(std::string_view(text).substr(0, size_t(link.source))))));
        // Placed relative to the scrolled view: 40 pixels of text at an offset of 10 give 40 + 2 -
        // 10 = 32.
        const int x = GetTextWidth(before.c_str(), int(before.size()), 0, 12, 0) + 2 - m_hOffset;
        AddLinkButton(link.display, link.data, false, RowCount() - 1, x);
    }
    links.clear();
    ExtractNaviLinks(text, links);
    for (const LinkRecord& link : links) {
        // A caption that no line holds keeps its button hidden.
        int line = -1, x = 0;
        // Searches from the top and stops at the first row that holds the caption.
        for (int row = 0; row < RowCount() && line < 0; ++row) {
            const size_t at = m_rows[size_t(row)].find(link.display);
            if (at == std::string::npos) continue;
            line = row;
            const std::string before = WithoutCaretRuns(std::string_view(m_rows[size_t(row)]).substr(0, at));
            x = (at == 0 ? 0 : GetTextWidth(before.c_str(), int(before.size()), 0, 12, 0)) + 2 - m_hOffset;
        }
        AddLinkButton(link.display, link.data, true, line, x);
    }
    // Asks for no movement; it is sent because handling a scroll ends in PlaceLinkButtons, which
    // brings the new buttons into place.
    SendMsg(this, kCtlScrollV, 0, 0, 0, 0);
}

void UITextViewer::AddLinkButton(const std::string& caption, const std::string& params, bool navi, int line,
                                 int x) {
    auto* button = new UITextButton;
    button->SetTextAndStyle(caption, navi ? ColourRef(74, 147, 244) : ColourRef(0, 163, 230), 0, 12, 0, 1);
    // Set after SetTextAndStyle, which gives all three text colours the same value.
    button->m_hoverColor = navi ? ColourRef(100, 120, 255) : ColourRef(0, 183, 239);
    button->m_id = navi ? kNaviButtonId : kUrlButtonId;
    button->m_userValue = line;
    // A caption 50 wide is first fitted to 52, and since 51 is less, the button ends up 51 wide.
    // The height passed is the one SetTextAndStyle chose.
    button->FitToWidth(button->GetTextWidth(caption.c_str(), int(caption.size()), 0, 12, 0) + 1, button->m_h);
    button->Move(x, kLinkParkedY);
    for (size_t at = 0; !params.empty();) {
        const size_t comma = params.find(',', at);
        // Empty fields are kept, so "a,,b" gives three parameters and later ones hold their index.
        // Without a further comma the rest of the string is taken.
        button->AddParam(params.substr(at, comma - at));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    AddChild(button);
    m_linkButtons.push_back(button);
}

void UITextViewer::PlaceLinkButtons(int oldOffset) {
    const int first = m_firstRow, rows = VisibleRows();
    for (UITextButton* button : m_linkButtons) {
        const int line = button->m_userValue;
        // The upper bound is excluded: from row 5 with 8 visible and none reserved, rows 5 to 12
        // have their buttons shown.
        if (line < first || line >= first + rows - m_reservedRows) {
            button->SetShow(0);
            continue;
        }
        button->SetShow(1);
        // x moves by the change of offset, while y is worked out anew: row 7 with row 5 on top and
        // rows 18 high lands at 2 * 18 + 3 = 39.
        button->Move(button->m_x + oldOffset - m_hOffset, (line - first) * m_rowHeight + kLinkTextTop);
    }
}

void UITextViewer::OnLinkClicked(const UITextButton& button) {
    if (button.m_id == kUrlButtonId) {
        const std::string address(LinkParam(button, 0));
        if (!IsWebAddress(address)) return;
        CWebBrowser* browser = g_windowMgr.GetWebBrowser(LinkNumber(button, 1), LinkNumber(button, 2));
        if (!browser) return;
        browser->Navigate(address);
        // Without a fourth parameter the number is 0, so the page is loaded but SetShow gets
        // false.
        browser->SetShow(LinkNumber(button, 3) > 0);
        return;
    }
    CNavigation* navigation = GetNavigation();
    if (button.m_id != kNaviButtonId || button.m_params.empty() || !navigation) return;
    NaviStartInfo info;
    info.m_mapName = LinkParam(button, 0);
    info.m_x = LinkNumber(button, 1);
    info.m_y = LinkNumber(button, 2);
    // The short form carries just the map name and the two coordinates, so the rest is filled in
    // here.
    if (button.m_params.size() < 4) {
        // An NPC on the cell, by zone and air routes, with the window open.
        info.m_kind = 2, info.m_options = 5, info.m_id = 1002;
        navigation->StartNavigation(std::move(info));
        return;
    }
    // The option digits: hundreds 1, tens 2, units 4.
    int options = LinkNumber(button, 4), bits = 0;
    // Digits are taken to be 0 or 1, as a single hundred and a single ten are subtracted. 110
    // gives 1 + 2 = 3; 101 gives 1 + 4 = 5, the same options as the short form.
    if (options > 99) bits |= 1, options -= 100;
    if (options > 9) bits |= 2, options -= 10;
    if (options > 0) bits |= 4;
    info.m_kind = LinkNumber(button, 3);
    info.m_options = bits;
    // The sense is turned round: a zero or missing parameter sets m_noWindow.
    info.m_noWindow = LinkNumber(button, 5) == 0 ? 1 : 0;
    info.m_id = LinkNumber(button, 6);
    navigation->StartNavigation(std::move(info));
}
