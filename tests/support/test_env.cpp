// Shared test helpers.
#include "support/test_env.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace testing_support {

TempDir::TempDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path() / "quarnell-tests";
    std::filesystem::create_directories(base);
    std::string name = "t";
    name += std::to_string(rd());
    name += std::to_string(rd());
    m_path = (base / name).string();
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

namespace {
int g_quietDepth = 0;
}  // namespace

BoxRecorder::BoxRecorder(platform::BoxAnswer answer) : m_answer(answer) {
    platform::SetMessageBoxHook([this](const platform::MessageBoxRequest& r) {
        if (g_quietDepth == 0) boxes.push_back(r);
        return m_answer;
    });
}

QuietBoxes::QuietBoxes() { ++g_quietDepth; }
QuietBoxes::~QuietBoxes() { --g_quietDepth; }

BoxRecorder::~BoxRecorder() { platform::SetMessageBoxHook(nullptr); }

void WriteFile(const std::string& path, const std::string& bytes) {
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent);
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace testing_support
