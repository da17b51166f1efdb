// A game folder of its own as the current folder, with every message box recorded and the
// service type put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/service_settings.h"
#include "support/game_folder.h"
#include "support/kept_values.h"
#include "support/test_env.h"

class DataFolderTest : public testing::Test {
protected:
    DataFolderTest() { m_kept.Keep(g_serviceSettings.serviceType); }
    void WriteGameFile(const std::string& path, const std::string& bytes) { m_game.Put(path, bytes); }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : m_boxes.boxes) texts.push_back(box.caption + ": " + box.text);
        return texts;
    }

    testing_support::GameFolder m_game;
    testing_support::BoxRecorder m_boxes;
    testing_support::KeptValues m_kept;  // the service and what the tests set
};
