// Shared test helpers: temporary folders, captured message boxes.
#pragma once
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace testing_support {

// A fresh empty folder under the build tree, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Records every message box while alive and answers each with a fixed answer.
class BoxRecorder {
public:
    explicit BoxRecorder(platform::BoxAnswer answer = platform::BoxAnswer::Ok);
    ~BoxRecorder();
    std::vector<platform::MessageBoxRequest> boxes;

private:
    platform::BoxAnswer m_answer;
};

// While alive, boxes are answered without reaching any recorder (the program-wide objects rebuilt
// in a test's folder raise the boxes of the game data that folder lacks).
class QuietBoxes {
public:
    QuietBoxes();
    ~QuietBoxes();
    QuietBoxes(const QuietBoxes&) = delete;
    QuietBoxes& operator=(const QuietBoxes&) = delete;
};

// Writes bytes to a file, creating folders on the way.
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

}  // namespace testing_support
