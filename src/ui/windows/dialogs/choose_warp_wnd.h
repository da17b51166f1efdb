// The warp skill's destinations (id 39): the chosen map's raw name goes back with the skill id.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/frame_wnd.h"

class UIListBox;

class UIChooseWarpWnd : public UIFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6: a button; 18, 19: scroll; 27: add a destination; 59: the skill; 123: restore a replay state.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    // The destinations' raw names.
    std::vector<uint8_t> GetReplayState() override;

    UIListBox* m_list = nullptr;
    int32_t m_skillId = 0;
    std::vector<std::string> m_names;

private:
    void OnCommand(int id, intptr_t val2, intptr_t val3, intptr_t val4);
    void AddDestination(const char* name);
    void RestoreReplayState(const uint8_t* block, size_t size);
};
