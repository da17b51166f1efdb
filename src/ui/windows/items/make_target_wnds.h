// Crafting: the process window (80), which names the target and takes up to three extra materials
// from the inventory, and the result window (81).
#pragma once
#include <cstdint>

#include "data/inventory_item.h"
#include "ui/frame_wnd.h"

// The crafting request: the target (0 gives up) and three material records, none when null.
void SendMakeRequest(int32_t target, const InventoryItem* materials);

class UIMakeTargetProcessWnd : public UIFrameWnd {
public:
    static constexpr int kSlots = 3;

    // Materials still held go back to the inventory unless the request took them.
    ~UIMakeTargetProcessWnd() override;
    void OnDrop(int x, int y, DragInfo* drag) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    // 6: ok or cancel; 40: the target; 75: a material dragged back to the inventory (its id text);
    // 123: restore a replay block.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    std::vector<uint8_t> GetReplayState() override;

    // Targets 994 to 1000 take no materials.
    bool HasMaterialSlots() const;
    // The slot's material under the point; the empty record elsewhere.
    InventoryItem GetMaterialAt(int x, int y) const;

    int32_t m_targetId = 0;
    InventoryItem m_slots[kSlots];  // filled while m_itemIndex is not 0

private:
    void OnCommand(int id, intptr_t val2, intptr_t val3, intptr_t val4);
    void PutBack(InventoryItem& slot);
    void TakeMaterial(const DragInfo& drag);

    bool m_requestSent = false;
};

class UIMakeTargetResultWnd : public UIFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6: closes; 40: the item id and, when val2 is not 0, success (kept once set).
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    int32_t m_itemId = 0;
    uint8_t m_success = 0;
};
