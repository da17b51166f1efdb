// The unified-server character choice (id 127): every character of the account with its figure, at
// most nine of them ticked to keep, the rest deleted once the choice is sent.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "context/character_info.h"
#include "ui/frame_wnd.h"
#include "ui/windows/login/character_figure.h"

class UIBitmapButton;
class UICharInfoBalloonText;
class UICheckBox;

class UISelCharForUServerWnd : public UIFrameWnd {
public:
    static constexpr int kSlots = 18, kMaxChosen = 9;

    UISelCharForUServerWnd();
    ~UISelCharForUServerWnd() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // The balloon of the character under the pointer.
    void OnMouseMove(int x, int y) override;
    // 6: OK (143) confirms and sends, a check box (172) counts its change.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The character record at a point of the window, or null.
    const CHARACTER_INFO* HitTest(int x, int y) const;
    // The ticked characters' ids in slot order.
    std::vector<uint32_t> ChosenIds() const;

    std::array<SlotPreview, kSlots> m_slots{};
    std::array<CHARACTER_INFO, kSlots> m_records{};  // as the figures were built from them
    std::array<uint8_t, kSlots> m_empty{};
    UICharInfoBalloonText* m_balloon = nullptr;
    std::vector<std::string> m_balloonLines;
    UIBitmapButton* m_okButton = nullptr;
    std::vector<UICheckBox*> m_checkBoxes;
    int32_t m_chosen = 0;
    int32_t m_columns = 6;
    int32_t m_charCount = 0;
    uint32_t m_startTime = 0;
    FigureHeadOffset m_headOffset;

private:
    void MakeSlot(int slot, const CHARACTER_INFO& record);
    void ShowBalloon(const CHARACTER_INFO& record, int x, int y);
    void RemoveBalloon();
    void OnBoxChanged(UIWindow* box, bool ticked);
    void ConfirmAndSend();
};
