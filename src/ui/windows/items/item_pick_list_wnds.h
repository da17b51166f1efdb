// The scrolled pick lists of one candidate a row: an item to identify (73), an equipment for a card
// (74), a pet egg (90), an item to make (94) and a spell (99). They differ in title, rows and answer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/inventory_item.h"
#include "ui/frame_wnd.h"

class UIScrollBar;
struct WndInfo;

class UIItemIdentifyWnd : public UIFrameWnd {
public:
    UIItemIdentifyWnd();

    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    // Selects, then answers as ok.
    void OnLBtnDblClk(int x, int y) override;
    void OnRBtnUp(int, int) override {}
    void OnWheel(int delta) override;
    // 6: ok or cancel; 7, 9, 10: scroll; 31: a candidate; 34: the saved place; 60: rescroll and redraw;
    // 75: no candidates; 123: restore a replay block.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    // The rows as the list packet that made them.
    std::vector<uint8_t> GetReplayState() override;

    // After the list changed: the bar's range and the clamped first row.
    void UpdateScroll();
    // The entry under a window point, -1 for none.
    int EntryAt(int x, int y) const;

    UIScrollBar* m_scrollBar = nullptr;
    int32_t m_firstRow = 0;
    int32_t m_selected = -1;
    int32_t m_columns = 1;
    int32_t m_visibleRows = 4;
    int32_t m_scrolling = 0;
    std::vector<InventoryItem> m_entries;
    std::string m_title;
    WndInfo* m_info = nullptr;

protected:
    // The selected entry, null for none.
    const InventoryItem* Selected() const;
    // Message 31's values: by default the inventory entry of val2.
    virtual void AddEntry(intptr_t val1, intptr_t val2);
    // Ok with a selection (false leaves the window open), and cancel.
    virtual bool AnswerOk();
    virtual void AnswerCancel();
    virtual void DrawRow(size_t entry, int y);
    // Message 34: the identify and card lists take their saved place.
    virtual void TakeValue34(intptr_t value);
    virtual void RestoreState(std::span<const uint8_t> block);

    // The replay block's first tag and the list packet it rebuilds.
    uint16_t m_stateTag = 22300;
    uint16_t m_packetId = 0x177;

private:
    void OnCommand(int id, intptr_t val2, intptr_t val3, intptr_t val4);
    void Scroll(int firstRow);
};

class UIItemCompositionWnd : public UIItemIdentifyWnd {
public:
    UIItemCompositionWnd();

    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    int32_t m_cardIndex = -1;

protected:
    bool AnswerOk() override;
    void AnswerCancel() override;
};

class UIPetEggListWnd : public UIItemIdentifyWnd {
public:
    UIPetEggListWnd();

protected:
    bool AnswerOk() override;
    void AnswerCancel() override {}
    void TakeValue34(intptr_t) override {}
    void RestoreState(std::span<const uint8_t>) override {}
};

class UIMakingArrowListWnd : public UIItemIdentifyWnd {
public:
    static constexpr int16_t kArrowKind = 2;

    UIMakingArrowListWnd();

    std::vector<uint8_t> GetReplayState() override;

    int16_t m_kind = 0;

protected:
    // val1 points to the item id.
    void AddEntry(intptr_t val1, intptr_t val2) override;
    bool AnswerOk() override;
    void AnswerCancel() override;
    void TakeValue34(intptr_t kind) override { m_kind = int16_t(kind); }
    void RestoreState(std::span<const uint8_t> block) override;

private:
    void AddItemId(int32_t itemId);
};

class UISpellListWnd : public UIItemIdentifyWnd {
public:
    UISpellListWnd();

    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    std::vector<int32_t> m_skillIds;  // beside the entries, which stay empty
    int16_t m_spellMode = 0;

protected:
    // val1: the skill id.
    void AddEntry(intptr_t val1, intptr_t val2) override;
    bool AnswerOk() override;
    void AnswerCancel() override;
    void DrawRow(size_t entry, int y) override;
    void TakeValue34(intptr_t) override {}
    void RestoreState(std::span<const uint8_t>) override {}
};
