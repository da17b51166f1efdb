// The character selection window (id 5): the account's characters three slots a page, each with its
// standing preview, the chosen one's details, and the requests to enter, create, delete and move.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/frame_wnd.h"
#include "ui/windows/login/character_figure.h"

class UIBitmapButton;
class UISlotBitmap;
class UIStaticText;
struct CHARACTER_INFO;

class UISelectCharWnd : public UIFrameWnd {
public:
    UISelectCharWnd();
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnProcess() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // Puts a known button in its place and enables it (hiding the ones that share its place), or
    // parks and disables it; other ids do nothing.
    void ShowButton(int id);
    void HideButton(int id);
    void LoadCurSlot();
    void SaveCurSlot() const;
    void UpdateDeleteButtons();
    void ShowCharacterInfo();
    void DrawSlotCounts();
    void DrawServiceLabel(int slot);
    void DrawDeleteDate(const CHARACTER_INFO* record, int slot);
    void DrawNotAvailable(int slot);

    int SelectedSlot() const { return m_page * 3 + m_position; }
    // The login mode's record of a slot, or null; the window writes a rename and an adjusted head into it.
    static CHARACTER_INFO* Record(int slot);
    UIBitmapButton* Button(int id) const;
    // The slot shows "Not Available": empty, and not both playable and creatable.
    bool NotAvailable(int slot) const;
    // The button stands in its place (not parked).
    bool IsShown(int id) const;

    int32_t m_page = 0, m_position = 0;
    int32_t m_pageCount = 1;
    int32_t m_capacity = 3;
    int32_t m_totalSlots = 0;  // before the raise to the highest used slot
    std::vector<uint8_t> m_empty;
    std::vector<int16_t> m_middleAccessory;
    std::vector<SlotPreview> m_previews;
    std::map<int, uint32_t> m_slotCharIds;
    uint8_t m_busy = 0;
    int32_t m_moveSource = -1;
    uint32_t m_createTime = 0;
    FigureHeadOffset m_headOffset;

    UISlotBitmap* m_slotBoxes[3] = {};
    UIStaticText* m_infoTexts[12] = {};
    std::map<int, UIBitmapButton*> m_buttons;
    UIStaticText* m_passwordLabel = nullptr;

private:
    void MakePreview(int slot, CHARACTER_INFO& record);
    void PlaceSelectedButtons();
    void OnSlotClicked(UIWindow* box, intptr_t how);
    void OnStep(bool forward);
    void OnCommand(int id);
    void OnEnter();
    void OnDelete();
    void OnMoveHere();
    void OnRenameDone();
    bool RefuseBlocked(uint32_t charId);
    void BuildContextMenu();
    void DrawPreview(int slot);
    bool BelowPlayable(int slot) const;
    bool BelowCreatable(int slot) const;
};
