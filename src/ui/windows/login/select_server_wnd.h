// The server selection window (id 2): the list of account servers, character servers or zones that
// the login mode fills, and the choice it remembers per settings value.
#pragma once
#include <cstdint>
#include <string>

#include "ui/frame_wnd.h"

class UIBitmapButton;
class UIServerListBox;

class UISelectServerWnd : public UIFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6: a button or a double click in the list; 18, 19: the list's arrows; 40: the saved entry
    // selected; 80: the request (val1) and the settings value naming the saved index (val2, text);
    // 89: the Exit button into view.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // One row with the balloon shown over it (empty for none).
    void AddEntry(const std::string& text, const std::string& balloon);

    UIServerListBox* m_list = nullptr;
    UIBitmapButton* m_exitButton = nullptr;
    std::string m_valueName;
    int32_t m_savedIndex = 0;
    int32_t m_request = 0;

private:
    void OnOk();
};
