// The server's offers of one item out of a list: repair (107), weapon refining (111) and the crafting
// targets (79). One line a candidate; ok answers with the chosen line, cancel with a refusal.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "ui/frame_wnd.h"

class UIListBox;

class UIItemChoiceListWnd : public UIFrameWnd {
public:
    static constexpr size_t kRepairRecordSize = 13;

    // The title's message text and the first of the three tags of the replay block (open, close and
    // one line record follow each other).
    UIItemChoiceListWnd(int titleMsg, uint16_t stateTag) : m_titleMsg(titleMsg), m_stateTag(stateTag) {}

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6: ok or cancel (val4: the selection a replay recorded); 18, 19: the selection up or down;
    // 31: a candidate; 123: restore a replay block.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    std::vector<uint8_t> GetReplayState() override;

    UIListBox* m_list = nullptr;
    std::vector<int32_t> m_itemIds;  // one per line

protected:
    // A line showing the identified item's name.
    void AddLine(int32_t itemId);
    // Message 31's values.
    virtual void AddCandidate(intptr_t val1, intptr_t val2) = 0;
    // Ok on the selected line; ok on an empty list (cancelled false) or cancel (true).
    virtual void Answer(size_t line) = 0;
    virtual void Refuse(bool cancelled) = 0;
    // One replay record a line, and a record back into a line (a short one is skipped).
    virtual std::vector<uint8_t> LineRecord(size_t line) const = 0;
    virtual void RestoreLine(std::span<const uint8_t> payload) = 0;

private:
    void OnCommand(int id, intptr_t val4);

    int m_titleMsg;
    uint16_t m_stateTag;
};

class UIItemRepairWnd : public UIItemChoiceListWnd {
public:
    UIItemRepairWnd();

    std::vector<int32_t> m_indexes;
    std::vector<std::array<uint8_t, kRepairRecordSize>> m_records;  // kept as received

protected:
    // val1: the 13-byte record.
    void AddCandidate(intptr_t val1, intptr_t val2) override;
    void Answer(size_t line) override;
    void Refuse(bool cancelled) override;
    std::vector<uint8_t> LineRecord(size_t line) const override;
    void RestoreLine(std::span<const uint8_t> payload) override;
};

class UIWeaponRefineWnd : public UIItemChoiceListWnd {
public:
    UIWeaponRefineWnd();

    std::vector<int32_t> m_indexes;

protected:
    // val1: the item id, val2: its inventory index.
    void AddCandidate(intptr_t val1, intptr_t val2) override;
    void Answer(size_t line) override;
    void Refuse(bool cancelled) override;
    std::vector<uint8_t> LineRecord(size_t line) const override;
    void RestoreLine(std::span<const uint8_t> payload) override;
};

class UIMakeTargetListWnd : public UIItemChoiceListWnd {
public:
    UIMakeTargetListWnd();

protected:
    // val1: the item id.
    void AddCandidate(intptr_t val1, intptr_t val2) override;
    // Three jobs craft at once; the others pick materials in window 80.
    void Answer(size_t line) override;
    // Only cancel tells the server that nothing is made.
    void Refuse(bool cancelled) override;
    std::vector<uint8_t> LineRecord(size_t line) const override;
    void RestoreLine(std::span<const uint8_t> payload) override;
};
