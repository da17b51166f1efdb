// The game data tables' tests: a game folder of their own, a script state that the data hooks
// hand out, and the sounds, chat lines and window calls the hooks would pass upward.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/lua_host.h"
#include "data/data_hooks.h"
#include "support/game_folder.h"
#include "support/kept_values.h"

class DataHooksTest : public testing::Test {
protected:
    DataHooksTest();
    ~DataHooksTest() override;

    // Runs Lua source in the state that the hooks hand out.
    bool Run(const std::string& source);
    // Writes the message table with "m<number>" for every number but those given, on a service
    // that reads it from the data folder.
    void LoadMessages(const std::vector<std::pair<int, std::string>>& texts);

    struct ChatLine {
        std::string text;
        uint32_t colour;
        int kind;
        bool operator==(const ChatLine&) const = default;
    };

    testing_support::GameFolder m_game;
    CLuaHost m_host;
    testing_support::BoxRecorder m_boxes;
    // What went up through the hooks.
    std::vector<std::string> m_waves;
    std::vector<ChatLine> m_chatLines;
    int m_guildRefreshes = 0;
    int m_listAlarmSteps = 0;
    // The party-booking list window as the hooks show it.
    bool m_listOpen = false;
    bool m_listAccepts = true;
    testing_support::KeptValues m_kept;  // the service type the messages are loaded under
};
