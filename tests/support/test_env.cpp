// Shared test helpers.
#include "support/test_env.h"

#include <linux/capability.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/registry.h"
#include "ui/ui_shell_port.h"

namespace testing_support {

namespace {

// A depth and not a flag, so that these scopes can nest. BoxRecorder looks at it for each box, so
// either object may be created first.
int g_itemInfoIgnoredDepth = 0;

bool IsItemInfoBox(const platform::MessageBoxRequest& r) {
    return r.caption == "CItemInfoMgr" || r.text == "ItemInfo file Init";
}

}  // namespace

BoxRecorder::BoxRecorder(platform::BoxAnswer answer) : m_answer(answer) {
    platform::SetMessageBoxHook([this](const platform::MessageBoxRequest& r) {
        // An ignored box is only left out of the list; its caller still gets the fixed answer.
        if (g_itemInfoIgnoredDepth == 0 || !IsItemInfoBox(r)) boxes.push_back(r);
        return m_answer;
    });
}

// The log writes the same boxes as "[caption] text".
ItemInfoBoxesIgnored::ItemInfoBoxesIgnored()
    : m_log(platform::log::Category::Ui, {"[CItemInfoMgr] ", "[Error] ItemInfo file Init"}) {
    ++g_itemInfoIgnoredDepth;
}
ItemInfoBoxesIgnored::~ItemInfoBoxesIgnored() { --g_itemInfoIgnoredDepth; }

// The hook is cleared, not handed back to an earlier recorder, so only one recorder should live at
// a time.
BoxRecorder::~BoxRecorder() { platform::SetMessageBoxHook(nullptr); }

void WriteFile(const std::string& path, const std::string& bytes) {
    const auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent, for which there is no folder to create.
    if (!parent.empty()) std::filesystem::create_directories(parent);
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that can't be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string DemoDataArchive() {
    const char* demo = std::getenv("QN_DEMO_DIR");
    return demo ? std::string(demo) + "/data.dpf" : std::string();
}

FileSizeLimit::FileSizeLimit(uint64_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_previous = limit.rlim_cur;
    // Only the soft limit is lowered. The hard limit stays as read, which lets the destructor
    // raise the soft one again without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_previous;
    setrlimit(RLIMIT_FSIZE, &limit);
}

namespace {

// Each ability is a bit number: 1, 2 and 3 here, so the mask is 2 + 4 + 8 = 14. All lie in the
// first 32-bit word, the only one EffectiveAbilities changes.
constexpr uint32_t kPermissionOverrides =
    1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER;

// The calling thread's effective abilities (the first 32), read or set.
uint32_t EffectiveAbilities(const uint32_t* set = nullptr) {
    // A pid of 0 means the calling thread. Version 3 of the interface fills two data elements, so
    // the array must hold two.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    syscall(SYS_capget, &header, data);
    const uint32_t before = data[0].effective;
    if (set) {
        // The capget above filled in the permitted and inheritable sets, so capset writes those
        // back unchanged. As the permitted set keeps the abilities, the destructor can make them
        // effective again.
        data[0].effective = *set;
        syscall(SYS_capset, &header, data);
    }
    return before;
}

}  // namespace

PermissionsHold::PermissionsHold() {
    m_previous = EffectiveAbilities();
    // For an ordinary user, who holds none of these bits, the mask changes nothing.
    const uint32_t held = m_previous & ~kPermissionOverrides;
    EffectiveAbilities(&held);
}

PermissionsHold::~PermissionsHold() { EffectiveAbilities(&m_previous); }

namespace {

// This sets the process-wide default for threads created later without attributes of their own;
// threads already running keep their stacks.
void SetDefaultThreadStack(size_t bytes) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, bytes);
    pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
}

}  // namespace

ThreadsCannotStart::ThreadsCannotStart() {
    pthread_attr_t attributes;
    pthread_getattr_default_np(&attributes);
    pthread_attr_getstacksize(&attributes, &m_previousStack);
    pthread_attr_destroy(&attributes);
    // 2^47 bytes is 128 TiB. Reserving such a stack fails, so pthread_create returns an error and
    // std::thread throws std::system_error.
    SetDefaultThreadStack(size_t(1) << 47);
}

ThreadsCannotStart::~ThreadsCannotStart() { SetDefaultThreadStack(m_previousStack); }

void UseSettingsIn(const std::string& configHome, const std::string& programKey) {
    // The variable must be set before Reload(), which reads the settings again from the new place.
    setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    platform::registry::Reload();
    // The key is captured by value because the hook outlives this call and its reference
    // parameter.
    g_uiShell.programKey = [programKey] { return programKey; };
}

}  // namespace testing_support
