// A temporary folder for the tests and the benchmarks alike: it needs no test framework.
#pragma once
#include <string>

namespace testing_support {

// A fresh empty folder of this object alone under the system's temporary folder, made with a unique
// name (so two runs at once never write into each other's files) and removed with all it holds when
// the object goes. The name starts with prefix, which tells whose folder a leftover one was.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "t");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

}  // namespace testing_support
