// The monster information window: the record read from the packet and its drawing.
#include "ui/windows/dialogs/monster_info_wnd.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/name_table.h"
#include "context/window_states.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/span_reader.h"
#include "res/action_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_world_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/monster_info_msgs.h"

namespace {

constexpr int kMiNameMsg = 407, kMiLevelMsg = 408, kMiHpMsg = 409, kMiDefenceMsg = 270;
constexpr int kMiSizeMsg = 410, kMiRaceMsg = 411, kMiMagicDefenceMsg = 412, kMiElementMsg = 413;
constexpr int kMiFirstElementMsg = 414;
constexpr int kMiLabelX = 120, kMiValueX = 160, kMiLabelX2 = 260, kMiValueX2 = 300,
              kMiRowY[] = {30, 50, 70, 90};
// Nine boxes stand in three columns of three rows, and the steps of 80 and 18 pixels leave gaps of
// 10 and 2 between them.
constexpr int kMiBoxW = 70, kMiBoxH = 16, kMiBoxXs[] = {120, 200, 280}, kMiBoxYs[] = {110, 128, 146};
constexpr int kMiPictureX = 2, kMiPictureY = 19, kMiPictureW = 116, kMiPictureH = 152;
constexpr int kMiOkFromRight = 46, kMiOkFromBottom = 24, kMiTextHeight = 12;
constexpr uint32_t kMiWhite = 0xFFFFFF, kMiBlack = 0;
constexpr const char* kMiRaces[] = {"Unknown", "Undead", "Animal", "Plant", "Insect",
                                    "Marine",  "Devil",  "Human",  "Angel", "Dragon"};

// Packs the chip with red in the lowest byte, so red 255, green 128, blue 0 becomes 0x0080FF. Each
// channel must lie in 0-255, or its bits would run into the next one.
uint32_t ChipColourRef(int column, int row) {
    int red = 0, green = 0, blue = 0;
    GetColorChip(column, row, &red, &green, &blue);
    return uint32_t(red) | uint32_t(green) << 8 | uint32_t(blue) << 16;
}

// A path the cache does not know gives null without a load being tried, and a resource of another
// type also ends as null through the cast. Callers therefore have to test the result.
template <class Res>
Res* MonsterRes(const std::string& path) {
    CResourceCache& cache = CResourceCache::GetInstance();
    return cache.IsExist(path.c_str()) ? dynamic_cast<Res*>(cache.Get(path.c_str())) : nullptr;
}

}  // namespace

// The packet is first copied into a zeroed buffer of kSize bytes, so the fixed offsets below can
// be read whatever length arrived. A 10-byte packet fills job, level, size and the first two of
// hp's four bytes, and the rest stays 0. Bytes past 29 are ignored.
MonsterInfoRecord MonsterInfoRecord::Read(std::span<const uint8_t> packet) {
    uint8_t bytes[kSize] = {};
    std::copy_n(packet.begin(), std::min(packet.size(), kSize), bytes);
    MonsterInfoRecord record;
    // The fields start at offset 2; the two bytes before them are not kept.
    record.job = LoadI16(bytes + 2);
    record.level = LoadI16(bytes + 4);
    record.size = LoadI16(bytes + 6);
    record.hp = LoadI32(bytes + 8);
    record.defence = LoadI16(bytes + 12);
    record.race = LoadI16(bytes + 14);
    record.magicDefence = LoadI16(bytes + 16);
    record.element = LoadI16(bytes + 18);
    // The nine one-byte values fill offsets 20 to 28, exactly the end of the 29-byte buffer. A
    // larger kElements needs a larger kSize.
    std::copy_n(bytes + 20, kElements, record.elementDamage.begin());
    return record;
}

const char* UIMonsterInfoWnd::RaceName(int race) { return race >= 0 && race <= 9 ? kMiRaces[race] : ""; }

// Only the remainder by 20 picks the text: 47 leaves 7 and gives 421, while 35 leaves 15 and gives
// 0. A negative element leaves a zero or negative remainder, and the negative ones give 0 as well.
int UIMonsterInfoWnd::ElementMsg(int element) {
    const int remainder = element % 20;
    return remainder >= 0 && remainder <= 9 ? kMiFirstElementMsg + remainder : 0;
}

std::string UIMonsterInfoWnd::SpriteName(int job) {
    const NameTable& names = g_clientContext.JobNameTables().m_jobNames;
    // The sign is tested before the cast, because a negative job turned into size_t would become a
    // huge index.
    return job >= 0 && size_t(job) < names.size() ? names[size_t(job)] : std::string();
}

void UIMonsterInfoWnd::OnCreate(int w, int h) {
    AddBitmapButton(this, "유저인터페이스\\btn_ok", kIdOk, w - kMiOkFromRight, h - kMiOkFromBottom);
    m_okId = kIdOk;
    m_cancelId = kIdCancel;
}

int UIMonsterInfoWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                              intptr_t val4) {
    switch (msg) {
        case MsgNo(MonsterInfoMsg::kSetRecord):
            // A null or empty record keeps the values shown before, though the window is still
            // redrawn. Read copies the bytes into m_record, so the sender's buffer need only last
            // for this call.
            if (val1 && val2 > 0)
                m_record = MonsterInfoRecord::Read({reinterpret_cast<const uint8_t*>(val1), size_t(val2)});
            Invalidate();
            return 0;
        case kMsgCommand:
            // Every command is answered here with 0, but only OK removes the window; the others do
            // not reach the frame.
            if (val1 == kIdOk) g_windowMgr.RemoveWindow(this);
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIMonsterInfoWnd::OnDraw() {
    // The background is cleared first and the frame parts follow, since the texts, boxes and
    // picture are painted over them.
    ClearDC(ColorChipArgb(2, 2));
    const int top = DrawTitleBar(0, nullptr, 0);
    DrawBody(top, 0, nullptr);
    DrawButtonBar(2, 0, 1);
    TextOutWithShadow(16, 2, GetMsgStr(msg_texts::kMiTitleMsg), 0, kMiBlack, kMiWhite, 0, kMiTextHeight);
    DrawValues();
    DrawElementBoxes();
    DrawPicture();
}

void UIMonsterInfoWnd::DrawValues() {
    const auto text = [this](int x, int y, const std::string& value) {
        TextOut(x, y, value.c_str(), 0, 0, kMiTextHeight, kMiBlack);
    };
    // The name is not part of the record: it is looked up at each draw from the actor stored as
    // the information target, while the other values come from m_record.
    const std::string name = g_uiWorld.ActorName(g_clientContext.WindowStates().m_monsterInfoTarget);
    const struct {
        int labelMsg;
        std::string value;
    } left[] = {{kMiNameMsg, name},
                {kMiLevelMsg, std::to_string(m_record.level)},
                {kMiHpMsg, std::to_string(m_record.hp)},
                {kMiDefenceMsg, std::to_string(m_record.defence)}};
    const int elementMsg = ElementMsg(m_record.element);
    // Only sizes 0 to 2 have texts, which follow one another from kMiFirstSizeMsg. Any other size
    // shows an empty value instead of an unrelated message.
    const bool knownSize = m_record.size >= 0 && m_record.size <= 2;
    const struct {
        int labelMsg;
        std::string value;
    } right[] = {{kMiSizeMsg, knownSize ? GetMsgStr(msg_texts::kMiFirstSizeMsg + m_record.size) : ""},
                 {kMiRaceMsg, RaceName(m_record.race)},
                 {kMiMagicDefenceMsg, std::to_string(m_record.magicDefence)},
                 {kMiElementMsg, elementMsg ? GetMsgStr(elementMsg) : ""}};
    // Both lists must keep four entries in step with kMiRowY, as one index serves all three.
    for (int row = 0; row < 4; ++row) {
        text(kMiLabelX, kMiRowY[row], GetMsgStr(left[row].labelMsg));
        text(kMiValueX, kMiRowY[row], left[row].value);
        text(kMiLabelX2, kMiRowY[row], GetMsgStr(right[row].labelMsg));
        text(kMiValueX2, kMiRowY[row], right[row].value);
    }
}

void UIMonsterInfoWnd::DrawElementBoxes() {
    const uint32_t frame = ColorChipArgb(22, 2), inside = ColorChipArgb(2, 2);
    const uint32_t textColour = ChipColourRef(22, 2);
    for (int k = 0; k < int(MonsterInfoRecord::kElements); ++k) {
        // The boxes fill column by column: k = 5 gives column 1 and row 2, so x is 200 and y is
        // 146.
        const int x = kMiBoxXs[k / 3], y = kMiBoxYs[k % 3];
        DrawRectFrame(x, y, kMiBoxW, kMiBoxH, frame);
        // The fill is one pixel smaller on each side, so the frame drawn before it stays visible.
        FillRect(x + 1, y + 1, kMiBoxW - 2, kMiBoxH - 2, inside);
        char label[64];
        std::snprintf(label, sizeof(label), "%s:%d", GetMsgStr(msg_texts::kMiFirstDamageMsg + k),
                      int(m_record.elementDamage[size_t(k)]));
        // The text is measured to centre it: a label 40 pixels wide starts (70 - 40) / 2 = 15
        // pixels inside the box.
        const int width = GetTextWidth(label, 0, 0, kMiTextHeight, 0);
        TextOut(x + (kMiBoxW - width) / 2, y + 2, label, 0, 0, kMiTextHeight, textColour);
    }
}

void UIMonsterInfoWnd::DrawPicture() {
    // An unknown class has no name, so no picture is looked for.
    const std::string name = SpriteName(m_record.job);
    if (name.empty()) return;
    const std::string path = "몬스터\\" + name;
    const auto* sprite = MonsterRes<CSprRes>(path + ".spr");
    const auto* action = MonsterRes<CActRes>(path + ".act");
    // A frame needs both the sprite and its action data, so if either is missing the picture area
    // is left as the body drew it.
    if (sprite && action)
        DrawSpriteFrame(sprite, action, kMiPictureX, kMiPictureY, kMiPictureW, kMiPictureH, 0, true);
}
