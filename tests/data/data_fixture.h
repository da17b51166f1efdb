// A game folder of its own as the current folder, with every message box recorded.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_env.h"

class DataFolderTest : public testing::Test {
protected:
    DataFolderTest() : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(m_game.path());
    }
    ~DataFolderTest() override { std::filesystem::current_path(m_previous); }

    void WriteGameFile(const std::string& path, const std::string& bytes) {
        testing_support::WriteFile(m_game / path, bytes);
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : m_boxes.boxes) texts.push_back(box.caption + ": " + box.text);
        return texts;
    }

    testing_support::TempDir m_game;
    std::filesystem::path m_previous;
    testing_support::BoxRecorder m_boxes;
};
