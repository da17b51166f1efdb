// What the pet, homunculus and mercenary windows share: the saved layout record they keep and write
// back, the yes/no questions, and the one-time rename.
#pragma once
#include <cstdint>
#include <string>

#include "ui/frame_wnd.h"

class UIBitmapButton;
class UIEditCtrl;
struct WndInfo;

class UICompanionInfoWnd : public UIFrameWnd {
public:
    static constexpr int kNameMaxBytes = 23, kEditMaxLength = 50;
    // A yes/no box with the message text; true on yes.
    static bool AskYes(int msg);

    void StoreInfo() override;
    // 6: the command recorded for replay, then run; 34: the layout; Enter is ignored.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    WndInfo* m_layout = nullptr;
    UIEditCtrl* m_nameEdit = nullptr;
    UIBitmapButton* m_renameButton = nullptr;

protected:
    // A button's command.
    virtual void OnCommand(intptr_t) {}
    // The texts and the request of a rename.
    struct RenameTexts {
        int tooLongMsg, confirmMsg, modeMsg;
    };

    // Message 34: the record kept (reset when invalid) and the window moved to it.
    void KeepLayout(intptr_t record);
    // The name edit at (x, y), or out of sight when the name can no longer be changed.
    void MakeNameEdit(const std::string& name, int x, int y, bool editable);
    // The companion's skill list opened, or closed when it shows.
    static void ToggleSkillList(int skillWnd);
    // Asked with askMsg; on yes the server is told (modeMsg with 2) and both windows close before it
    // answers. True when given up.
    static bool GiveUp(int askMsg, int modeMsg, int infoWnd, int skillWnd);
    // The edit's name, when it fits the 24-byte request and the player confirms it, is sent and kept
    // in name; the edit and the rename button then leave the window. True when renamed.
    bool RenameFromEdit(std::string& name, const RenameTexts& texts);
    // The HP and SP bars over the values the client context keeps.
    void AddHpSpBars(const int32_t* hp, const int32_t* maxHp, const int32_t* sp, const int32_t* maxSp);
    // The homunculus and mercenary sheet: its background, the seven combat values and the attack speed
    // from the eighth, the attack delay.
    void DrawSheet(const int (&combat)[8]);
    // "current / maximum" of the HP and the SP beside their bars.
    void DrawHpSpTexts(int hp, int maxHp, int sp, int maxSp);
    void Text(int x, int y, const std::string& text, uint32_t colour = 0);
};
