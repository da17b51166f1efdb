// The settings store: an in-memory tree of keys loaded once. A change is made under a lock on a
// file beside the store, to the store as it is on disk then (several clients may share it), and
// written whole through a temporary file, fsync and a rename, so a crash never leaves a part. The
// file is parsed again only when it differs from what the tree was built from.
#include "platform/registry.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <mutex>
#include <span>
#include <string_view>
#include <utility>

#include "platform/ascii_case.h"
#include "platform/file_io.h"
#include "platform/fs.h"
#include "platform/unsaved_files.h"

namespace platform::registry {
namespace {

struct StoredValue {
    std::string name;  // as first written
    Value value;
};
struct Key {
    std::string path;                           // as first written, with its root prefix
    std::map<std::string, StoredValue> values;  // by lowered name
};

std::mutex g_mutex;
bool g_loaded = false;
std::map<std::string, Key, std::less<>> g_keys;  // by lowered full path
// Counts the clears and erasures of g_keys: a key kept aside is still there while this stays.
uint64_t g_keysGeneration = 0;
// The key the last lookup found, by the path it was asked with: passes of hundreds of values ask
// for one key each time. withParents: a change made it, so its parents are there too.
struct RecentKey {
    Root root = Root::LocalMachine;
    std::string path;
    Key* key = nullptr;
    uint64_t generation = 0;
    bool withParents = false;
};
RecentKey g_recentKey;
int g_batchDepth = 0;
Changes g_batchChanges;       // what the open batches changed, for their one save
bool g_batchChanged = false;  // some gathered change changed the tree

// What the tree holds against g_diskText, the file as this process last read or wrote it.
enum class Memory {
    Unknown,            // something the file does not hold: the next change reads the file again
    AsOnDisk,           // the file's settings exactly
    AsOnDiskWithBatch,  // the file's settings with every change of the open batches made on them
};
Memory g_memory = Memory::Unknown;
std::string g_diskText;
// Some line of g_diskText could not be read: it is kept aside before a save drops it.
bool g_diskUnreadable = false;

// A value as a change carries it, without a copy of its bytes.
struct ValueRef {
    uint32_t type;
    std::span<const uint8_t> data;
};

std::string FullPath(Root root, std::string_view path) {
    std::string p(path);
    while (!p.empty() && p.back() == '\\') p.pop_back();
    while (!p.empty() && p.front() == '\\') p.erase(p.begin());
    return std::string(root == Root::LocalMachine ? "HKLM" : "HKCU") + (p.empty() ? "" : "\\" + p);
}

std::string ConfigFolder() { return fs::UserFolder("XDG_CONFIG_HOME", ".config"); }

bool NeedsEscape(unsigned char c) {
    return c < 0x20 || c >= 0x7F || c == '%' || c == '=' || c == '[' || c == ']';
}

void AppendEscaped(std::string& out, std::string_view s) {
    static const char* hex = "0123456789ABCDEF";
    for (size_t at = 0; at < s.size();) {
        // The plain run up to the next character to escape goes in at once.
        size_t end = at;
        while (end < s.size() && !NeedsEscape(static_cast<unsigned char>(s[end]))) ++end;
        out.append(s.data() + at, end - at);
        if (end == s.size()) break;
        const auto c = static_cast<unsigned char>(s[end]);
        out += '%';
        out += hex[c >> 4];
        out += hex[c & 15];
        at = end + 1;
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Unescape(std::string_view s) {
    if (s.find('%') == std::string_view::npos) return std::string(s);
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

uint32_t DwordOf(const std::vector<uint8_t>& data) {
    return data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24;
}

std::array<uint8_t, 4> DwordBytes(uint32_t n) {
    return {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
            static_cast<uint8_t>(n >> 24)};
}

void AppendValue(std::string& out, const Value& v) {
    char digits[16];
    if (v.type == kDword && v.data.size() == 4) {
        out += "dword:";
        out.append(digits, std::to_chars(digits, std::end(digits), DwordOf(v.data)).ptr);
        return;
    }
    if (v.type == kString) {
        out += "sz:";
        AppendEscaped(out, std::string_view(reinterpret_cast<const char*>(v.data.data()), v.data.size()));
        return;
    }
    static const char* hex = "0123456789abcdef";
    out += "hex";
    out.append(digits, std::to_chars(digits, std::end(digits), v.type).ptr);
    out += ':';
    for (uint8_t b : v.data) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
}

// As strtoul reads it (a sign, spaces, junk after the digits, wrapping), with plain short numbers,
// as saves write them, read without a copy.
uint32_t ReadDword(std::string_view text) {
    if (!text.empty() && text.size() <= 9 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        uint32_t n = 0;
        for (char c : text) n = n * 10 + static_cast<uint32_t>(c - '0');
        return n;
    }
    return static_cast<uint32_t>(std::strtoul(std::string(text).c_str(), nullptr, 10));
}

std::optional<Value> DecodeValue(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view kind = text.substr(0, colon), data = text.substr(colon + 1);
    Value v;
    if (kind == "dword") {
        return DwordValue(ReadDword(data));
    }
    if (kind == "sz") {
        const std::string s = Unescape(data);
        v.type = kString;
        v.data.assign(s.begin(), s.end());
        return v;
    }
    if (kind.substr(0, 3) != "hex" || data.size() % 2 != 0) return std::nullopt;
    v.type = static_cast<uint32_t>(std::strtoul(std::string(kind.substr(3)).c_str(), nullptr, 10));
    for (size_t i = 0; i < data.size(); i += 2) {
        const int hi = HexDigit(data[i]), lo = HexDigit(data[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v.data.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return v;
}

// The file's text, empty when there is none.
std::string ReadStoreText() {
    std::string source;
    File in;  // refuses a folder in the file's place, which a stream would throw at
    if (in.Open(ConfigFolder() + "/registry.txt", FileMode::Read)) {
        source.resize(static_cast<size_t>(in.Size()));
        source.resize(in.ReadAt(0, source.data(), source.size()));
    }
    return source;
}

void ParseStoreLocked(std::string source) {
    g_loaded = true;
    g_keys.clear();
    ++g_keysGeneration;
    Key* current = nullptr;
    bool unreadable = false;
    for (size_t at = 0; at < source.size();) {
        const size_t end = std::min(source.find('\n', at), source.size());
        std::string_view line = std::string_view(source).substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            const std::string path = Unescape(line.substr(1, line.size() - 2));
            current = &g_keys[LowerAscii(path)];
            current->path = path;
            continue;
        }
        const size_t eq = line.find('=');
        auto value = eq == std::string_view::npos ? std::nullopt : DecodeValue(line.substr(eq + 1));
        if (!current || !value) {
            unreadable = true;
            continue;
        }
        std::string name = Unescape(line.substr(0, eq));
        std::string lowered = LowerAscii(name);
        // Saves write a key's values in order, so each goes in at the end without a search.
        current->values.insert_or_assign(current->values.end(), std::move(lowered),
                                         StoredValue{std::move(name), std::move(*value)});
    }
    g_diskText = std::move(source);
    g_diskUnreadable = unreadable;
    g_memory = Memory::AsOnDisk;
}

// Once per session: the settings live on in memory only, and the player should know why.
void ReportUnsaved(const std::string& reason) { ReportUnsavedFile(ConfigFolder() + "/registry.txt", reason); }

// Runs work while this process holds the lock file of the settings folder; false when the lock
// cannot be had (no folder, for one), which only a save reports: a read has nothing to lose.
enum class LockFor { Read, Save };
template <typename Work>
bool UnderFileLock(const std::string& folder, LockFor purpose, Work work) {
    const int lock = ::open((folder + "/registry.txt.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) {
        if (purpose == LockFor::Save) ReportUnsaved(ErrorText(errno));
        return false;
    }
    while (::flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
    work();
    ::close(lock);  // lets the lock go
    return true;
}

// "registry.txt." and the six characters mkstemp put in place of XXXXXX.
bool IsSaveTempName(std::string_view name) {
    constexpr std::string_view kPrefix = "registry.txt.";
    if (name.size() != kPrefix.size() + 6 || !name.starts_with(kPrefix)) return false;
    return std::all_of(name.begin() + kPrefix.size(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// A save killed before its rename leaves its temporary file. Under the lock no save is under way,
// so every one found then is left over.
void RemoveStaleTempFiles(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir))
        if (IsSaveTempName(entry->d_name)) ::unlink((folder + "/" + entry->d_name).c_str());
    ::closedir(dir);
}

// The first load of the process (or after Reload) clears what killed saves left.
void LoadLocked() {
    if (g_loaded) return;
    const std::string folder = ConfigFolder();
    UnderFileLock(folder, LockFor::Read, [&] { RemoveStaleTempFiles(folder); });
    ParseStoreLocked(ReadStoreText());
}

bool MakeFolders(const std::string& path) {
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos == path.size() || path[pos] == '/') {
            const std::string prefix = path.substr(0, pos);
            if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
                ReportUnsaved(ErrorText(errno));
                return false;
            }
        }
    }
    return true;
}

// The whole store replaces the file at once: a crash leaves the old one or the new.
bool SaveLocked(const std::string& folder) {
    std::string text;
    text.reserve(g_diskText.size() + 4096);
    text += "# Quarnell settings\n";
    for (const auto& [lowered, key] : g_keys) {
        text += '[';
        AppendEscaped(text, key.path);
        text += "]\n";
        for (const auto& [lname, stored] : key.values) {
            AppendEscaped(text, stored.name);
            text += '=';
            AppendValue(text, stored.value);
            text += '\n';
        }
    }
    // The lines the reader skipped would be gone with this save.
    if (g_diskUnreadable) {
        File bad;
        const std::string aside = folder + "/registry.txt.bad";
        if (bad.Open(aside, FileMode::Replace) &&
            bad.Write(g_diskText.data(), static_cast<uint32_t>(g_diskText.size())) && bad.Commit())
            ReportSetAsideFile(folder + "/registry.txt", aside);
    }
    File file;
    if (file.Open(folder + "/registry.txt", FileMode::Replace)) {
        file.Write(text.data(), static_cast<uint32_t>(text.size()));  // a failed write fails the commit
        if (file.Commit()) {
            g_diskText = std::move(text);
            g_diskUnreadable = false;
            g_memory = Memory::AsOnDisk;
            return true;
        }
    }
    g_memory = Memory::Unknown;
    ReportUnsaved(file.OpenError().empty() ? file.CommitError() : file.OpenError());
    return false;
}

// Whether the tree is the file as it is now, with what `built` says on top; parses the file into
// the tree when it is not. Another client's save always differs in its text: it is read.
bool TreeIsCurrentLocked(Memory built) {
    std::string text = ReadStoreText();
    if (g_loaded && g_memory == built && text == g_diskText) return true;
    ParseStoreLocked(std::move(text));
    return false;
}

// Runs change on the store as it is on disk, under the lock file, and saves when change answers
// true; a change that finds nothing to do answers false and writes nothing. change(current) is
// told whether the tree already was the file with what `built` says on top. Callers hold g_mutex.
template <typename Change>
bool CommitToFileLocked(Memory built, Change change, bool& changed) {
    const std::string folder = ConfigFolder();
    if (!MakeFolders(folder)) return false;
    bool ok = false;
    const bool locked = UnderFileLock(folder, LockFor::Save, [&] {
        if (!g_loaded) RemoveStaleTempFiles(folder);
        changed = change(TreeIsCurrentLocked(built));
        ok = !changed || SaveLocked(folder);
        // Finding nothing to do may still have given a key its parents, which the file lacks.
        if (!changed) g_memory = Memory::Unknown;
    });
    return locked && ok;
}

Key* RecentKeyLocked(Root root, std::string_view path, bool withParents) {
    const RecentKey& recent = g_recentKey;
    const bool same = recent.key && recent.generation == g_keysGeneration && recent.root == root &&
                      recent.path == path && (recent.withParents || !withParents);
    return same ? recent.key : nullptr;
}

void KeepRecentKeyLocked(Root root, std::string_view path, Key* key, bool withParents) {
    g_recentKey = RecentKey{root, std::string(path), key, g_keysGeneration, withParents};
}

Key* FindLocked(Root root, std::string_view path) {
    LoadLocked();
    if (Key* recent = RecentKeyLocked(root, path, false)) return recent;
    auto it = g_keys.find(LowerAscii(FullPath(root, path)));
    if (it == g_keys.end()) return nullptr;
    KeepRecentKeyLocked(root, path, &it->second, false);
    return &it->second;
}

// The key of a full path and its lowered form, with its parents: they exist whenever a child does,
// as in the store this replaces.
Key& CreateLocked(const std::string& full, const std::string& lowered) {
    Key* key = nullptr;
    for (size_t pos = 0; pos <= full.size(); ++pos) {
        if (pos != full.size() && full[pos] != '\\') continue;
        const std::string_view prefix = std::string_view(lowered).substr(0, pos);
        auto it = g_keys.find(prefix);
        if (it == g_keys.end()) it = g_keys.emplace(std::string(prefix), Key{}).first;
        if (it->second.path.empty()) it->second.path = full.substr(0, pos);
        key = &it->second;
    }
    return *key;
}

// One change to the store in memory; true when it changed anything. A value set to what the store
// holds already changes nothing, so passes that write every setting again (at exit) save nothing.
// A null value makes the key alone.
bool ApplyLocked(Root root, std::string_view path, std::string_view name, const ValueRef* value) {
    LoadLocked();
    Key* made = RecentKeyLocked(root, path, true);
    const bool existed = made || FindLocked(root, path);
    if (!made) {
        const std::string full = FullPath(root, path);
        made = &CreateLocked(full, LowerAscii(full));
        KeepRecentKeyLocked(root, path, made, true);
    }
    Key& key = *made;
    if (!value) return !existed;
    StoredValue& stored = key.values[LowerAscii(name)];
    const bool added = stored.name.empty();
    if (added) stored.name = std::string(name);
    if (!added && stored.value.type == value->type && std::ranges::equal(stored.value.data, value->data))
        return !existed;
    stored.value.type = value->type;
    stored.value.data.assign(value->data.begin(), value->data.end());  // in the bytes it had: no allocation
    return true;
}

// Inside a batch a change is applied here and kept for the batch's one save.
bool GatheredInBatchLocked(Root root, std::string_view path, std::string_view name, const ValueRef* value) {
    if (g_batchDepth == 0) return false;
    LoadLocked();
    // The batch's changes all lie on the file only when the first was made on it and no read since
    // has put the file's settings back in their place.
    if (g_batchChanges.Empty() && g_memory == Memory::AsOnDisk) {
        g_memory = Memory::AsOnDiskWithBatch;
        g_batchChanged = false;
    } else if (g_memory != Memory::AsOnDiskWithBatch) {
        g_memory = Memory::Unknown;
    }
    if (value)
        g_batchChanges.Set(root, path, name, value->type, value->data);
    else
        g_batchChanges.CreateKey(root, path);
    g_batchChanged = ApplyLocked(root, path, name, value) || g_batchChanged;
    return true;
}

const Value* FindValueLocked(Root root, std::string_view path, std::string_view name) {
    const Key* key = FindLocked(root, path);
    if (!key) return nullptr;
    auto it = key->values.find(LowerAscii(name));
    return it == key->values.end() ? nullptr : &it->second.value;
}

// Sets a value from its bytes wherever they are held: a dword needs no Value of its own.
bool SetRef(Root root, std::string_view path, std::string_view name, const ValueRef& value) {
    {
        std::lock_guard lock(g_mutex);
        if (GatheredInBatchLocked(root, path, name, &value)) return true;
    }
    Changes changes;
    changes.Set(root, path, name, value.type, value.data);
    return changes.Commit();
}

}  // namespace

bool KeyExists(Root root, std::string_view path) {
    std::lock_guard lock(g_mutex);
    return FindLocked(root, path) != nullptr;
}

bool CreateKey(Root root, std::string_view path) {
    {
        std::lock_guard lock(g_mutex);
        if (GatheredInBatchLocked(root, path, {}, nullptr)) return true;
    }
    Changes changes;
    changes.CreateKey(root, path);
    return changes.Commit();
}

bool DeleteKey(Root root, std::string_view path) {
    std::lock_guard lock(g_mutex);
    const std::string prefix = LowerAscii(FullPath(root, path));
    bool changed = false;
    const bool ok = CommitToFileLocked(
        Memory::AsOnDisk,
        [&](bool) {
            const size_t before = g_keys.size();
            std::erase_if(g_keys, [&](const auto& entry) {
                return entry.first == prefix || entry.first.rfind(prefix + "\\", 0) == 0;
            });
            ++g_keysGeneration;
            return g_keys.size() != before;
        },
        changed);
    return ok && changed;
}

std::optional<Value> Query(Root root, std::string_view path, std::string_view name) {
    std::lock_guard lock(g_mutex);
    const Value* value = FindValueLocked(root, path, name);
    if (!value) return std::nullopt;
    return *value;
}

bool Set(Root root, std::string_view path, std::string_view name, const Value& value) {
    return SetRef(root, path, name, ValueRef{value.type, value.data});
}

bool DeleteValue(Root root, std::string_view path, std::string_view name) {
    std::lock_guard lock(g_mutex);
    bool changed = false;
    const bool ok = CommitToFileLocked(
        Memory::AsOnDisk,
        [&](bool) {
            Key* key = FindLocked(root, path);
            return key && key->values.erase(LowerAscii(name)) > 0;
        },
        changed);
    return ok && changed;
}

std::optional<uint32_t> QueryDword(Root root, std::string_view path, std::string_view name) {
    std::lock_guard lock(g_mutex);
    const Value* v = FindValueLocked(root, path, name);
    if (!v || v->type != kDword || v->data.size() != 4) return std::nullopt;
    return DwordOf(v->data);
}

std::optional<std::string> QueryString(Root root, std::string_view path, std::string_view name) {
    auto v = Query(root, path, name);
    if (!v || v->type != kString) return std::nullopt;
    std::string s(v->data.begin(), v->data.end());
    if (const size_t nul = s.find('\0'); nul != std::string::npos) s.resize(nul);
    return s;
}

Value DwordValue(uint32_t n) {
    const std::array<uint8_t, 4> bytes = DwordBytes(n);
    return Value{kDword, {bytes.begin(), bytes.end()}};
}

Value StringValue(std::string_view text) {
    return Value{kString, std::vector<uint8_t>(text.begin(), text.end())};
}

bool SetDword(Root root, std::string_view path, std::string_view name, uint32_t n) {
    const std::array<uint8_t, 4> bytes = DwordBytes(n);
    return SetRef(root, path, name, ValueRef{kDword, bytes});
}

bool SetString(Root root, std::string_view path, std::string_view name, std::string_view value) {
    return Set(root, path, name, StringValue(value));
}

bool SetBinary(Root root, std::string_view path, std::string_view name, const std::vector<uint8_t>& value) {
    return Set(root, path, name, Value{kBinary, value});
}

void Changes::CreateKey(Root root, std::string_view path) {
    m_changes.push_back(Change{root, PathIndex(path), {}, true, 0, {}});
}

void Changes::Set(Root root, std::string_view path, std::string_view name, const Value& value) {
    Set(root, path, name, value.type, value.data);
}

void Changes::Set(Root root, std::string_view path, std::string_view name, uint32_t type,
                  std::span<const uint8_t> data) {
    m_changes.push_back(
        Change{root, PathIndex(path), std::string(name), false, type, std::string(data.begin(), data.end())});
}

size_t Changes::PathIndex(std::string_view path) {
    if (m_paths.empty() || m_paths.back() != path) m_paths.emplace_back(path);
    return m_paths.size() - 1;
}

bool Changes::Commit() {
    std::lock_guard lock(g_mutex);
    return CommitLocked(false);
}

bool Changes::CommitLocked(bool gathered) {
    bool changed = false;
    return CommitToFileLocked(
        gathered ? Memory::AsOnDiskWithBatch : Memory::AsOnDisk,
        [&](bool current) {
            // The tree holds the gathered changes on the file already: what they changed is known.
            if (current && gathered) return g_batchChanged;
            bool any = false;
            for (const Change& c : m_changes) {
                const ValueRef value{
                    c.type, std::span(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size())};
                any = ApplyLocked(c.root, m_paths[c.path], c.name, c.keyOnly ? nullptr : &value) || any;
            }
            return any;
        },
        changed);
}

Batch::Batch() {
    std::lock_guard lock(g_mutex);
    ++g_batchDepth;
}

Batch::~Batch() {
    std::lock_guard lock(g_mutex);
    if (--g_batchDepth > 0) return;
    Changes pending;
    std::swap(pending, g_batchChanges);
    pending.CommitLocked(true);
}

std::string StoreFile() { return ConfigFolder() + "/registry.txt"; }

void Reload() {
    std::lock_guard lock(g_mutex);
    g_loaded = false;
    g_keys.clear();
    ++g_keysGeneration;
    g_memory = Memory::Unknown;
    g_diskText.clear();
}

}  // namespace platform::registry
