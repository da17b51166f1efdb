// The settings store: an in-memory tree of keys loaded once, written whole through a temporary
// file and a rename after every change, so a crash mid-write never loses the old settings.
#include "platform/registry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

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
std::map<std::string, Key> g_keys;  // by lowered full path
int g_batchDepth = 0;
bool g_batchDirty = false;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

std::string FullPath(Root root, std::string_view path) {
    std::string p(path);
    while (!p.empty() && p.back() == '\\') p.pop_back();
    while (!p.empty() && p.front() == '\\') p.erase(p.begin());
    return std::string(root == Root::LocalMachine ? "HKLM" : "HKCU") + (p.empty() ? "" : "\\" + p);
}

std::string ConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home ? home : ".") + "/.config";
    }
    return base + "/quarnell";
}

bool NeedsEscape(unsigned char c) {
    return c < 0x20 || c >= 0x7F || c == '%' || c == '=' || c == '[' || c == ']';
}

std::string Escape(std::string_view s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (NeedsEscape(c)) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Unescape(std::string_view s) {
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

std::string EncodeValue(const Value& v) {
    if (v.type == kDword && v.data.size() == 4) {
        const uint32_t n =
            v.data[0] | v.data[1] << 8 | v.data[2] << 16 | static_cast<uint32_t>(v.data[3]) << 24;
        return "dword:" + std::to_string(n);
    }
    if (v.type == kString) return "sz:" + Escape(std::string(v.data.begin(), v.data.end()));
    static const char* hex = "0123456789abcdef";
    std::string out = "hex" + std::to_string(v.type) + ":";
    for (uint8_t b : v.data) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

std::optional<Value> DecodeValue(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view kind = text.substr(0, colon), data = text.substr(colon + 1);
    Value v;
    if (kind == "dword") {
        const uint32_t n = static_cast<uint32_t>(std::strtoul(std::string(data).c_str(), nullptr, 10));
        v.type = kDword;
        v.data = {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
                  static_cast<uint8_t>(n >> 24)};
        return v;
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

void LoadLocked() {
    if (g_loaded) return;
    g_loaded = true;
    g_keys.clear();
    std::ifstream in(ConfigFolder() + "/registry.txt", std::ios::binary);
    std::string line;
    Key* current = nullptr;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            const std::string path = Unescape(line.substr(1, line.size() - 2));
            current = &g_keys[Lower(path)];
            current->path = path;
            continue;
        }
        const size_t eq = line.find('=');
        if (!current || eq == std::string::npos) continue;
        const std::string name = Unescape(line.substr(0, eq));
        if (auto v = DecodeValue(std::string_view(line).substr(eq + 1)))
            current->values[Lower(name)] = StoredValue{name, *v};
    }
}

bool MakeFolders(const std::string& path) {
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos == path.size() || path[pos] == '/') {
            const std::string prefix = path.substr(0, pos);
            if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}

bool WriteLocked() {
    const std::string folder = ConfigFolder();
    if (!MakeFolders(folder)) return false;
    std::ostringstream out;
    out << "# Quarnell settings\n";
    for (const auto& [lowered, key] : g_keys) {
        out << '[' << Escape(key.path) << "]\n";
        for (const auto& [lname, stored] : key.values)
            out << Escape(stored.name) << '=' << EncodeValue(stored.value) << '\n';
    }
    const std::string file = folder + "/registry.txt", temp = file + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    const std::string text = out.str();
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
                         ::fsync(::fileno(f)) == 0;
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        std::remove(temp.c_str());
        return false;
    }
    return std::rename(temp.c_str(), file.c_str()) == 0;
}

bool SaveLocked() {
    if (g_batchDepth > 0) {
        g_batchDirty = true;
        return true;
    }
    return WriteLocked();
}

Key* FindLocked(Root root, std::string_view path) {
    LoadLocked();
    auto it = g_keys.find(Lower(FullPath(root, path)));
    return it == g_keys.end() ? nullptr : &it->second;
}

Key& CreateLocked(Root root, std::string_view path) {
    LoadLocked();
    // Parents exist whenever a child does, as in the store this replaces.
    const std::string full = FullPath(root, path);
    for (size_t pos = 0; pos <= full.size(); ++pos) {
        if (pos == full.size() || full[pos] == '\\') {
            Key& k = g_keys[Lower(full.substr(0, pos))];
            if (k.path.empty()) k.path = full.substr(0, pos);
        }
    }
    return g_keys[Lower(full)];
}

}  // namespace

bool KeyExists(Root root, std::string_view path) {
    std::lock_guard lock(g_mutex);
    return FindLocked(root, path) != nullptr;
}

bool CreateKey(Root root, std::string_view path) {
    std::lock_guard lock(g_mutex);
    if (FindLocked(root, path)) return true;
    CreateLocked(root, path);
    return SaveLocked();
}

bool DeleteKey(Root root, std::string_view path) {
    std::lock_guard lock(g_mutex);
    if (!FindLocked(root, path)) return false;
    const std::string prefix = Lower(FullPath(root, path));
    for (auto it = g_keys.begin(); it != g_keys.end();) {
        if (it->first == prefix || it->first.rfind(prefix + "\\", 0) == 0)
            it = g_keys.erase(it);
        else
            ++it;
    }
    return SaveLocked();
}

std::optional<Value> Query(Root root, std::string_view path, std::string_view name) {
    std::lock_guard lock(g_mutex);
    const Key* key = FindLocked(root, path);
    if (!key) return std::nullopt;
    auto it = key->values.find(Lower(name));
    if (it == key->values.end()) return std::nullopt;
    return it->second.value;
}

bool Set(Root root, std::string_view path, std::string_view name, const Value& value) {
    std::lock_guard lock(g_mutex);
    Key& key = CreateLocked(root, path);
    StoredValue& stored = key.values[Lower(name)];
    if (stored.name.empty()) stored.name = std::string(name);
    stored.value = value;
    return SaveLocked();
}

bool DeleteValue(Root root, std::string_view path, std::string_view name) {
    std::lock_guard lock(g_mutex);
    Key* key = FindLocked(root, path);
    if (!key || key->values.erase(Lower(name)) == 0) return false;
    return SaveLocked();
}

std::optional<uint32_t> QueryDword(Root root, std::string_view path, std::string_view name) {
    auto v = Query(root, path, name);
    if (!v || v->type != kDword || v->data.size() != 4) return std::nullopt;
    return v->data[0] | v->data[1] << 8 | v->data[2] << 16 | static_cast<uint32_t>(v->data[3]) << 24;
}

std::optional<std::string> QueryString(Root root, std::string_view path, std::string_view name) {
    auto v = Query(root, path, name);
    if (!v || v->type != kString) return std::nullopt;
    std::string s(v->data.begin(), v->data.end());
    if (const size_t nul = s.find('\0'); nul != std::string::npos) s.resize(nul);
    return s;
}

bool SetDword(Root root, std::string_view path, std::string_view name, uint32_t n) {
    return Set(root, path, name,
               Value{kDword,
                     {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
                      static_cast<uint8_t>(n >> 24)}});
}

bool SetString(Root root, std::string_view path, std::string_view name, std::string_view value) {
    return Set(root, path, name, Value{kString, std::vector<uint8_t>(value.begin(), value.end())});
}

bool SetBinary(Root root, std::string_view path, std::string_view name, const std::vector<uint8_t>& value) {
    return Set(root, path, name, Value{kBinary, value});
}

Batch::Batch() {
    std::lock_guard lock(g_mutex);
    ++g_batchDepth;
}

Batch::~Batch() {
    std::lock_guard lock(g_mutex);
    if (--g_batchDepth == 0 && g_batchDirty) {
        g_batchDirty = false;
        WriteLocked();
    }
}

std::string StoreFile() { return ConfigFolder() + "/registry.txt"; }

void Reload() {
    std::lock_guard lock(g_mutex);
    g_loaded = false;
    g_keys.clear();
}

}  // namespace platform::registry
