// The slots that hold one thing dropped on them: an inventory item behind type and location
// filters, or a skill with a chosen level.
#pragma once
#include <cstdint>
#include <string>

#include "data/inventory_item.h"
#include "ui/window.h"

class UIBasicItemCtrl : public UIWindow {
public:
    ~UIBasicItemCtrl() override = default;
    void OnDrop(int x, int y, DragInfo* drag) override;
    void OnDraw() override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;

    void Setup(int sourceKind);
    void SetItemById(int itemId, bool identified);
    void SetItemByIndex(int index, bool identified);
    // Whether the item passes the type and location filters.
    bool Accepts(const InventoryItem& item) const;

    // -1 any; 20, 21 and 22 groups of types; any other value that exact type.
    int32_t m_typeFilter = -1;
    int32_t m_locationFilter = -1;  // -1 any, else a mask sharing a bit with the item's locations
    uint8_t m_dragSource = 0;
    std::string m_toolTip;  // shown while the slot is empty
    InventoryItem m_item;
};

class UIBasicSkillCtrl : public UIWindow {
public:
    ~UIBasicSkillCtrl() override = default;
    void OnDrop(int x, int y, DragInfo* drag) override;
    void OnDraw() override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;

    void Setup();

    int32_t m_skillId = -1;  // -1 empty
    int32_t m_useLevel = 0;  // 0 the skill's own level
};
