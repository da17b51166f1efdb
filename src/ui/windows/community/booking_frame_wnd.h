// What the party-booking windows share: the booking job ids and their groups, the saved rectangle,
// minimising, the styled controls, the level text's check and the refusal box.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/frame_wnd.h"

class UIComboBoxDefWnd;
class UIEditCtrl;
class UIStaticText;
struct WndInfo;

// The booking job groups: ids firstId .. firstId + count - 1 under the group's label message.
struct BookingJobGroup {
    int labelMsg, firstId, count;
};
inline constexpr BookingJobGroup kBookingJobGroups[8] = {{1755, 1, 4},   {1756, 5, 6},  {1757, 11, 13},
                                                         {1758, 24, 6},  {1759, 30, 7}, {1760, 37, 6},
                                                         {1761, 43, 13}, {1762, 56, 8}};
inline constexpr int kBookingJobGroupCount = 8;
inline constexpr int kBookingJobSlots = 6;
inline constexpr int kBookingNoJob = -1;
inline constexpr int kBookingHighestLevel = 150, kBookingLevelRangeMsg = 1771;
inline constexpr char kBookingUi[] = "유저인터페이스\\";

class CPartyBookingData;
// The client context's party-booking data.
CPartyBookingData& BookingData();

// A refusal in the window manager's modal box.
void BookingBox(const std::string& text);
void BookingBox(int msg);
// The level text's value (empty: 0); false, after message 1770, when a character is not a digit.
bool ReadBookingLevel(const char* text, int* level);

class UIBookingFrameWnd : public UIFrameWnd {
public:
    void StoreInfo() override;

    std::string m_titleText;
    WndInfo* m_info = nullptr;
    uint8_t m_minimised = 0;
    int32_t m_savedHeight = 0;

protected:
    // The saved rectangle, reset when it fails its record's rule; the window keeps its size.
    void ApplyLayout(intptr_t record);
    // Down to the minimised height, or back to the height it had.
    void ToggleMinimise(int minimisedHeight);
    // The title bar with the title text, cut with "..." to the bar's width.
    void DrawBookingTitle();
    // A label w x h on the body's colour, shadowed and, when outlined, outlined.
    UIStaticText* AddLabel(const char* text, int x, int y, int w, int h, int outline);
    // A field's name, shadowed and outlined; no wider than the name, as an opaque label across the
    // window would cover what the window draws beside it.
    void AddLabel(const char* text, int x, int y) { AddLabel(text, x, y, 40, 16, 1); }
    // The level edit at (50, 20): five characters in grey on light grey.
    UIEditCtrl* AddLevelEdit();
    // A combo with an 80-pixel list, grey text on light grey.
    UIComboBoxDefWnd* AddCombo(int x, int y, int w);
};
