// The character rename window (id 128): a new name for the selected character, checked here, confirmed
// and sent to the character server.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "context/character_info.h"
#include "ui/frame_wnd.h"

class UIBitmapButton;
class UIBitmapEditCtrl;

class UIChangeNameWnd : public UIFrameWnd {
public:
    static constexpr int kNameBytes = 24;

    ~UIChangeNameWnd() override = default;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 0 and 6 with OK (143): check and send; 6 with cancel (144): close; 34: the character's record.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // Whether the name's display width in the Korean code page is below limit: a single-byte
    // character counts 1, a double-byte one 2, a stray byte nothing.
    static bool IsNameShorter(std::string_view name, int limit);

    UIBitmapButton* m_okButton = nullptr;
    UIBitmapButton* m_cancelButton = nullptr;
    UIBitmapEditCtrl* m_nameEdit = nullptr;
    CHARACTER_INFO* m_character = nullptr;
    CHARACTER_INFO m_recordCopy{};

private:
    void CheckAndSend();
    // The message numbers refusing the name, in the order shown; empty when it passes.
    static std::vector<int> NameRefusals(const std::string& name);
    void SendRename(const char (&name)[kNameBytes]);
};
