// The edit lines with a history walked by the arrow keys: the chat line and the whisper name.
#pragma once
#include <string>
#include <vector>

#include "ui/controls/edit_ctrl.h"

class UIChatEditCtrl : public UIEditCtrl {
public:
    static constexpr size_t kHistorySize = 30;

    UIChatEditCtrl() { m_history.reserve(kHistorySize); }
    ~UIChatEditCtrl() override = default;
    // Focus, then the press goes on to the window.
    void OnLBtnDown(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    // The chat windows call it when they send the line.
    void PushHistory();

    std::vector<std::string> m_history;  // oldest first
    std::string m_savedLine;             // the unsent line while the history is walked
    int32_t m_historyIndex = 0;          // the history size while the typed line shows
};

class UIWhisperEditCtrl : public UIEditCtrl {
public:
    static constexpr size_t kHistorySize = 30;

    ~UIWhisperEditCtrl() override = default;
    void OnSetFocus() override;
    void OnKillFocus() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    void SetText(const char* text) override;
    // A new name is kept (the oldest dropped past 30) and stays in the field.
    void AddToHistory();

    std::vector<std::string> m_history;  // distinct names, oldest first
    int32_t m_historyIndex = 0;          // the history size while no entry shows
};
