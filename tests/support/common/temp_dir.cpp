/*
 * Makes a uniquely named folder under a shared parent when the object is built and deletes it with
 * its contents when the object goes; the stored path links the two.
 */
#include "support/common/temp_dir.h"

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace testing_support {

TempDir::TempDir(const std::string& prefix) {
    const auto base = std::filesystem::temp_directory_path() / "quarnell-tests";
    std::filesystem::create_directories(base);
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    // mkdtemp overwrites the six X's in place, so pattern is the folder's real name only once this
    // call has succeeded.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    m_path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload reports a failed removal through its argument, where the plain one
    // would throw out of the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace testing_support
