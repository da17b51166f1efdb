// Settings keys and typed values, kept in a text file under $XDG_CONFIG_HOME/quarnell/ that
// several clients may share.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::registry {

enum class Root { LocalMachine, CurrentUser };

// Value types keep the numbers the client's settings were stored with.
enum ValueType : uint32_t { kString = 1, kBinary = 3, kDword = 4 };

struct Value {
    uint32_t type = kBinary;
    std::vector<uint8_t> data;
};

// Key paths use '\' and ignore ASCII case, like the store they replace.
bool KeyExists(Root root, std::string_view path);
bool CreateKey(Root root, std::string_view path);
bool DeleteKey(Root root, std::string_view path);  // with its sub-keys
std::optional<Value> Query(Root root, std::string_view path, std::string_view name);
bool Set(Root root, std::string_view path, std::string_view name, const Value& value);  // creates the key
bool DeleteValue(Root root, std::string_view path, std::string_view name);

std::optional<uint32_t> QueryDword(Root root, std::string_view path, std::string_view name);
std::optional<std::string> QueryString(Root root, std::string_view path, std::string_view name);
bool SetDword(Root root, std::string_view path, std::string_view name, uint32_t value);
bool SetString(Root root, std::string_view path, std::string_view name, std::string_view value);
bool SetBinary(Root root, std::string_view path, std::string_view name, const std::vector<uint8_t>& value);

Value DwordValue(uint32_t n);
Value StringValue(std::string_view text);

// Changes gathered and written in one save, so that a reader (or a crash) sees all or none of them.
class Changes {
public:
    void CreateKey(Root root, std::string_view path);
    void Set(Root root, std::string_view path, std::string_view name, const Value& value);
    // The same from bytes held elsewhere: a dword needs no Value built for it.
    void Set(Root root, std::string_view path, std::string_view name, uint32_t type,
             std::span<const uint8_t> data);
    // Makes every change to the store as it is on disk now; false when it could not be written.
    bool Commit();
    bool Empty() const { return m_changes.empty(); }

private:
    friend class Batch;
    // Commit, by a caller holding the store's lock; gathered: the open batches' changes, which the
    // tree may hold already.
    bool CommitLocked(bool gathered);

    struct Change {
        Root root;
        size_t path;  // in m_paths
        std::string name;
        bool keyOnly;  // no value: only the key
        uint32_t type;
        std::string bytes;  // a string, so a dword's four bytes stay inline in a batch of thousands
    };
    // The key path of a change: passes write hundreds of values under one key, which is kept once.
    size_t PathIndex(std::string_view path);
    std::deque<Change> m_changes;  // grows by thousands in a batch without moving what it holds
    std::vector<std::string> m_paths;
};

// While a batch lives, the changes of this process are gathered (and seen by its own reads); the
// last batch to end commits them as one save. Passes that write hundreds of values open one.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

// A save that fails is logged with the file and the reason, once per session. A store with lines
// that cannot be read is copied to "registry.txt.bad" before the save that would drop them.
// The file the settings live in, and a re-read of it that starts a new session (tests switch
// XDG_CONFIG_HOME between cases).
std::string StoreFile();
void Reload();

}  // namespace platform::registry
