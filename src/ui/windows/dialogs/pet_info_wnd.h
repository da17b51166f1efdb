// The player's pet (window 88): name (renamed once), level, fullness and intimacy words, accessory,
// picture and the command list.
#pragma once
#include <cstdint>

#include "ui/windows/dialogs/companion_info_wnd.h"

class UIPetInfoWnd : public UICompanionInfoWnd {
public:
    static constexpr int kCommandId = 227, kPickRow = 39;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // A press on the command box opens the command list.
    void OnLBtnDown(int x, int y) override;
    // 6: rename (143), close (160), command list (227); 34: the layout; 39: a command picked.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The message texts of a fullness (0-100) and of an intimacy (0-1000) for the pet's job.
    static int FullnessMsg(int fullness);
    static int IntimacyMsg(int intimacy, int job);
    // The pet gone back into its egg: the egg no longer shows it out, the pet is forgotten, the
    // inventory redrawn and this window closed.
    static void PutPetBackInEgg();

private:
    void Rename();
    void OpenCommands();
    void RunCommand(int row);
};
