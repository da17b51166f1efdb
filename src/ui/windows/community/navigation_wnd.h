// The navigation windows: the route finder (window id 203) with its search, result and route lists,
// target picture and route options, folded to a strip that shows the guidance line; and its help
// text (window id 234). Their state lives in the navigation manager, reached through its port.
#pragma once
#include <string>

#include "ui/frame_wnd.h"

class CTexture;
class UIBitmapButton;
class UICheckBox;
class UIComboBoxDefWnd;
class UIEditCtrl;
class UIListBoxNavi;
class UITextViewer;

class UINavigationWnd : public UIFrameWnd {
public:
    UINavigationWnd();
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // Remembers the place before the frame's own handling.
    void OnLBtnUp(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // Reads the manager's state back into the controls.
    void Refresh();
    void UpdateTargetLine(int state);
    void ApplyLayout();
    void ShowListPanel();
    void FillSearchList();
    void FillRouteList();
    // Once a frame: animates the target's sprite in picture mode 2.
    void BlinkTick();

    const std::string& Title() const { return m_title; }
    const std::string& FoldedText() const { return m_foldedText; }
    UIListBoxNavi* ResultList() const { return m_resultList; }
    UIListBoxNavi* RouteList() const { return m_routeList; }
    UIEditCtrl* SearchEdit() const { return m_edit; }

private:
    int Command(UIWindow* sender, int id, intptr_t val2, intptr_t val3);
    void AddLine(int listId, const std::string& text);
    // The listed row less the header rows; -1 for no row.
    int PickedRow(UIListBoxNavi* list, intptr_t recorded) const;
    void DrawTargetMap();
    void DrawTargetPicture(CTexture* picture, int x, int y, int size);

    UIBitmapButton* m_closeButton = nullptr;
    UIBitmapButton* m_foldButton = nullptr;
    std::string m_title;
    std::string m_foldedText;
    UIComboBoxDefWnd* m_combo = nullptr;
    UIEditCtrl* m_edit = nullptr;
    UIListBoxNavi* m_resultList = nullptr;
    UIListBoxNavi* m_routeList = nullptr;
    UIBitmapButton* m_commandButtons[5] = {};
    UICheckBox* m_zobeBox = nullptr;
    UICheckBox* m_scrollBox = nullptr;
    UICheckBox* m_airshipBox = nullptr;
    UIBitmapButton* m_helpButton = nullptr;
    int m_lastBlink = 0;
};

class UINavigationHelpWnd : public UIFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UITextViewer* m_viewer = nullptr;
};
