// The login window (id 3): account id and password, the login request, and the remembered id.
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UIBitmapButton;
class UIEditCtrl;

class UILoginWnd : public UIFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void StoreInfo() override { SaveAccountSettings(); }
    // 6: a button or the check box (val1 its id, val2 the box's state); 88: Cancel into view.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // "ID", "CHECKSAVE" and "BITWISE" under the program's key; nothing when the key cannot be made.
    void SaveAccountSettings();
    void LoadAccountSettings();
    void AddTransparentButtons();
    void OpenRegistrationPage();

    UIEditCtrl* m_idEdit = nullptr;
    UIEditCtrl* m_passwordEdit = nullptr;
    UIBitmapButton* m_cancelButton = nullptr;
    int32_t m_isSaveId = 0;

private:
    void OnConnect();
    void OnExit();
    void OnRequest();
};
