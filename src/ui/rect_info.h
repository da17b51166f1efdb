// The saved window layout: the interface options and one record per remembering window, with each
// record kind's check and reset.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct WndInfoKind;

// x, y, width and height on the screen, then the kind's extra fields in their stored order.
struct WndInfo {
    int32_t x = 0, y = 0, w = 0, h = 0;
    int32_t extra[6] = {};
    const WndInfoKind* kind = nullptr;

    // arg: the item-store sub-window's index, the sub-chat pane, or the vendor shop's buying-store flag.
    bool IsValid(int arg = 0) const;
    void Reset(int arg = 0);
    // An extra field by its stored name, or null.
    int32_t* Field(const char* name);
};

class UIRectInfo {
public:
    UIRectInfo();

    // The record of a prefix ("ITEMWNDINFO", "ITEMSTOREWNDINFO_3", an unsaved record's name), or null.
    WndInfo* Find(const std::string& prefix);
    // The start values of every record; the first call of a process only.
    void SetDefaults();
    // Every value taken from a layout kept earlier; the records stay where they are, since windows
    // hold them, and a record the kept layout lacks stays as it is.
    void RestoreFrom(const UIRectInfo& kept);
    bool m_defaultsSet = false;

    // The interface options, with their values before loading.
    float m_miniMapZoom = 4.0f;
    uint32_t m_isDragAll = 0;
    uint32_t m_isDrawCompass = 1;
    uint32_t m_miniMapColor = 0xAAFFFFFF;
    int32_t m_chatWndStatus = 1, m_chatWndHeight = 98, m_chatWndX = 0, m_chatWndY = 0, m_chatWndShow = 1;
    uint8_t m_chatWndStickOn = 1, m_onStSubChat = 0, m_onBtSubChat = 0;
    int32_t m_memorialDunX = 0, m_memorialDunY = 0;

    // Saved records in their stored order, then the records kept only while the process runs.
    std::vector<std::string> m_savedOrder;
    std::map<std::string, WndInfo> m_records;
};
