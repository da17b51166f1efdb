// Shared test helpers: temporary folders, captured message boxes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "support/common/temp_dir.h"
#include "support/log_capture.h"

namespace testing_support {

// Records every message box while alive and answers each with a fixed answer.
class BoxRecorder {
public:
    explicit BoxRecorder(platform::BoxAnswer answer = platform::BoxAnswer::Ok);
    ~BoxRecorder();
    std::vector<platform::MessageBoxRequest> boxes;

private:
    platform::BoxAnswer m_answer;
};

// While alive, the boxes of a missing item-information file reach no recorder and no log: the client
// context, rebuilt in a test's folder, reads that file, which the folder lacks. Every other box is
// recorded.
class ItemInfoBoxesIgnored {
public:
    ItemInfoBoxesIgnored();
    ~ItemInfoBoxesIgnored();
    ItemInfoBoxesIgnored(const ItemInfoBoxesIgnored&) = delete;
    ItemInfoBoxesIgnored& operator=(const ItemInfoBoxesIgnored&) = delete;

private:
    LogCapture m_log;
};

// While alive, a write that would take any file of the process past bytes fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    uint64_t m_previous = 0;
};

// While alive, file permissions hold for the calling thread even when the tests run as the superuser,
// who could otherwise write into a read-only folder: its abilities to pass over them are set aside.
class PermissionsHold {
public:
    PermissionsHold();
    ~PermissionsHold();
    PermissionsHold(const PermissionsHold&) = delete;
    PermissionsHold& operator=(const PermissionsHold&) = delete;

private:
    uint32_t m_previous = 0;  // the thread's effective abilities before
};

// While alive, no new thread can start: each asks for more stack than the address space holds.
class ThreadsCannotStart {
public:
    ThreadsCannotStart();
    ~ThreadsCannotStart();
    ThreadsCannotStart(const ThreadsCannotStart&) = delete;
    ThreadsCannotStart& operator=(const ThreadsCannotStart&) = delete;

private:
    size_t m_previousStack = 0;
};

// The bytes of s, as the parsers take them.
inline const uint8_t* Bytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

// Writes bytes to a file, creating folders on the way.
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
// Settings are read from and saved under configHome, beneath the interface's programKey.
void UseSettingsIn(const std::string& configHome, const std::string& programKey);
// The demo game folder's data archive; empty (an archive nothing opens) when QN_DEMO_DIR is not set.
std::string DemoDataArchive();

}  // namespace testing_support
