// The name balloons' formats, sizes and outlined drawing, horizontal and vertical.
#include "ui/controls/name_balloon_text.h"

#include <algorithm>

#include "core/service_settings.h"
#include "res/bitmap_res.h"
#include "res/resource_cache.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"

namespace {

// The name lines are built and measured along the direction of the text, and the balloon is sized
// from that measure and the number of lines. FormatName and SetSingleLine fill m_lines and
// m_measured before ResizeToLines reads them. SetEmblem adds its room to m_measured, so it belongs
// after the text: a later ResizeToLines sizes for the lines alone. The vertical balloon reuses the
// line building and swaps the axes in measuring, sizing and drawing.
constexpr int kNameEmblemSize = 24, kNameMinWidth = 32, kNamePad = 8, kNameLineGap = 2, kNameBold = 700;

// One "%s" pair format filled with two texts of any length.
std::string FillNamePair(const char* format, const std::string& first, const std::string& second) {
    std::string out;
    const std::string_view f(format);
    // The format must hold "%s" twice. In "%s (%s)" they are found at 0 and 4, so the piece
    // between is the 2 characters " (" and the tail from 6 is ")".
    const size_t a = f.find("%s"), b = f.find("%s", a + 2);
    out.append(f.substr(0, a)).append(first).append(f.substr(a + 2, b - a - 2)).append(second);
    return out.append(f.substr(b + 2));
}

}  // namespace

NameDisplaySettings GetNameDisplaySettings() {
    // Service types 0 and 6 get height 13, bold names and the title line; the others get height
    // 12, normal weight and affiliations beside the name.
    const bool home = g_serviceSettings.serviceType == 0 || g_serviceSettings.serviceType == 6;
    return {home ? 13 : 12, home, home};
}

UINameBalloonText::UINameBalloonText() {
    m_fontColor = 0xFFFFFF;
    m_fontColor2 = 0;
}

int UINameBalloonText::Weight() const { return GetNameDisplaySettings().bold ? kNameBold : 0; }

// Uses the height and weight OnDraw uses, since a bold name is wider than a plain one.
int UINameBalloonText::Measure(const std::string& text) {
    return GetTextWidth(text.c_str(), 0, 0, GetNameDisplaySettings().fontHeight, Weight());
}

const char* UINameBalloonText::AffiliationFormat() const {
    return g_serviceSettings.serviceType == 0 ? "%s『%s』" : "%s (%s)";
}

const char* UINameBalloonText::TitleFormat() const {
    return g_serviceSettings.serviceType == 0 ? "%s『%s』" : "%s [%s]";
}

void UINameBalloonText::ResizeToLines() {
    // Two lines at font height 13 give 2 * (13 + 2) + 6 = 36.
    Resize(m_measured, int(m_lines.size()) * (GetNameDisplaySettings().fontHeight + kNameLineGap) + 6);
    Invalidate();
}

void UINameBalloonText::SetEmblem(const char* name) {
    if (!name) return;
    m_emblemName.clear();
    if (!CResourceCache::GetInstance().IsExist(name)) return;
    m_emblemName = name;
    // Starting from m_measured, not m_w, keeps a second emblem from widening the balloon again: a
    // measure of 100 gives 125 each time.
    Resize(m_measured + kNameEmblemSize + 1, std::max(m_h, kNameEmblemSize));
    Invalidate();
}

void UIVerticalNameBalloonText::SetEmblem(const char* name) {
    // An empty name keeps the present emblem here, and the new name is stored without asking
    // whether it exists; DrawEmblem asks that.
    if (!name || !*name) return;
    m_emblemName = name;
    Resize(std::max(m_w, kNameEmblemSize), m_measured + kNameEmblemSize + 1);
    Invalidate();
}

void UINameBalloonText::FormatName(const ActorNameRecord& record, bool cutAtHash) {
    m_lines.clear();
    std::string name = record.name;
    // Without a "#" the search gives npos and the whole name stays; "Ann#12" becomes "Ann".
    if (cutAtHash) name = name.substr(0, name.find('#'));
    if (GetNameDisplaySettings().titleLine) {
        // Starts from 0 because the maximum below would otherwise keep the extent of the name
        // shown before.
        m_measured = 0;
        if (!record.secondTitle.empty()) {
            m_lines.push_back(record.secondTitle);
            m_measured = std::max(kNameMinWidth, Measure(record.secondTitle) + kNamePad);
        }
        m_lines.push_back(name);
        m_measured = std::max(m_measured, Measure(name) + kNamePad);
    } else {
        m_lines.push_back(
            record.affiliation.empty() ? name : FillNamePair(AffiliationFormat(), name, record.affiliation));
        m_measured = std::max(kNameMinWidth, Measure(m_lines[0]) + kNamePad);
        if (!record.secondAffiliation.empty()) {
            m_lines.push_back(FillNamePair(TitleFormat(), record.secondAffiliation, record.secondTitle));
            m_measured = std::max(m_measured, Measure(m_lines[1]) + kNamePad);
        }
    }
    ResizeToLines();
}

void UINameBalloonText::SetSingleLine(const std::string& text) {
    // Leaving early also keeps the room made for an emblem, which ResizeToLines would take away.
    if (!m_lines.empty() && m_lines[0] == text) return;
    m_lines.assign(1, text);
    m_measured = std::max(kNameMinWidth, Measure(text) + kNamePad);
    ResizeToLines();
}

bool UINameBalloonText::DrawEmblem(int x, int y) {
    if (m_emblemName.empty() || !CResourceCache::GetInstance().IsExist(m_emblemName.c_str())) return false;
    const CBitmapRes* emblem = LoadBitmapAsNamed(m_emblemName);
    if (!emblem) return false;
    DrawBitmap(x, y, emblem, 1);
    return true;
}

void UINameBalloonText::OnDraw() {
    ClearDC(kKeyColour);
    // The text moves right only if the emblem was really drawn: 4 + 24 for the emblem and a gap of
    // 4 make 32.
    const int x = DrawEmblem(4, (m_h - kNameEmblemSize) / 2) ? 32 : 4;
    const int height = GetNameDisplaySettings().fontHeight;
    int y = 4;
    for (const std::string& line : m_lines) {
        TextOutWithOutline(x, y, line.c_str(), 0, m_fontColor, m_fontColor2, 0, height, Weight());
        y += height + kNameLineGap;
    }
}

int UIVerticalNameBalloonText::Measure(const std::string& text) {
    return GetVerticalTextHeight(text.c_str(), 0, 0, GetNameDisplaySettings().fontHeight, Weight());
}

void UIVerticalNameBalloonText::ResizeToLines() {
    Resize(int(m_lines.size()) * (GetNameDisplaySettings().fontHeight + kNameLineGap) + 6, m_measured);
    Invalidate();
}

void UIVerticalNameBalloonText::OnDraw() {
    ClearDC(kKeyColour);
    const int y = DrawEmblem((m_w - kNameEmblemSize) / 2, 0) ? 28 : 4;
    const int height = GetNameDisplaySettings().fontHeight;
    // Each line is a column of its own, placed from left to right; at height 12 they start at 4,
    // 18 and 32.
    for (size_t i = 0; i < m_lines.size(); ++i)
        TextOutVerticalOutline(4 + int(i) * (height + kNameLineGap), y, m_lines[i].c_str(), 0, m_fontColor,
                               m_fontColor2, 0, height, Weight());
}
