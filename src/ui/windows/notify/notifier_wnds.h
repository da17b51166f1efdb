// The one-button notifiers near the screen's edges: level-up, job level-up, quest, cash shop and
// quest call; each opens a bigger window when its button is clicked.
#pragma once
#include <string>

#include "ui/frame_wnd.h"

// The base of the five: one button sized to its pictures at the corner, nothing else drawn, and
// Enter and Esc going on to the parent unchanged.
class UINotifierWnd : public UIFrameWnd {
public:
    void OnDraw() override {}
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

protected:
    // The click of the notifier's button.
    virtual void OnNotifierClick() = 0;
    // The button with the normal and hover looks in one picture and the pressed look in another.
    void AddNotifierButton(const std::string& normal, const std::string& pressed);
};

class UINotifyLevelUpWnd : public UINotifierWnd {
public:
    void OnCreate(int w, int h) override;

protected:
    // Restores a minimised equipment window and brings it to the front.
    void OnNotifierClick() override;
};

class UINotifyJobLevelUpWnd : public UINotifyLevelUpWnd {
protected:
    void OnNotifierClick() override;
};

class UINotifyQuestWnd : public UINotifierWnd {
public:
    void OnCreate(int w, int h) override;

protected:
    void OnNotifierClick() override;
};

class UInCash_CallWnd : public UINotifierWnd {
public:
    void OnCreate(int w, int h) override;

protected:
    // Asks the server for the cash shop unless a shop window is open already.
    void OnNotifierClick() override;
};

class UInQuest_CallWnd : public UINotifierWnd {
public:
    void OnCreate(int w, int h) override;

protected:
    void OnNotifierClick() override;
};
