// Linked programs kept on disk by their sources and the driver: a later start links a program from
// its binary, and a start whose programs are all kept never runs the GLSL compiler, whose first use in
// a process costs more than the rest of a first frame's GL set-up.
#include <epoxy/gl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/display_internal.h"
#include "platform/file_io.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"

namespace platform::gl {
namespace {

// The largest binary taken back; a longer file is not one this writer made.
constexpr uint64_t kMostBytes = 64u << 20;

// Whether the driver hands programs out as binaries and takes them back.
bool DriverKeepsBinaries() {
    if (epoxy_gl_version() < 41 && !epoxy_has_gl_extension("GL_ARB_get_program_binary")) return false;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}

// What a binary is good for: the driver that made it and the sources it was linked from.
std::string KeyOf(const char* vertex, const char* fragment) {
    std::string key;
    for (GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
        const GLubyte* text = glGetString(name);
        key += text ? reinterpret_cast<const char*>(text) : "";
        key += '\n';
    }
    return key + vertex + '\0' + fragment;
}

// The file of a key, named by its FNV-1a hash; the key inside it tells a collision apart.
std::string FileOf(const std::string& key) {
    uint64_t hash = 0xCBF29CE484222325ull;
    for (const char c : key) hash = (hash ^ uint8_t(c)) * 0x100000001B3ull;
    char name[32];
    std::snprintf(name, sizeof name, "/%016llx.bin", static_cast<unsigned long long>(hash));
    return fs::UserFolder("XDG_CACHE_HOME", ".cache") + "/programs" + name;
}

uint32_t U32At(const std::vector<uint8_t>& bytes, size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

// The file's bytes; empty when it is missing, unreadable or too long.
std::vector<uint8_t> ReadAll(const std::string& path) {
    File file;
    if (!file.Open(path, FileMode::Read) || file.Size() > kMostBytes) return {};
    std::vector<uint8_t> bytes(size_t(file.Size()));
    uint32_t done = 0;
    if (!bytes.empty() && (!file.Read(bytes.data(), uint32_t(bytes.size()), &done) || done != bytes.size()))
        return {};
    return bytes;
}

}  // namespace

// Layout: key length, key, binary format, binary length, binary (lengths and format u32 LE).
uint32_t LoadKeptProgram(const char* vertex, const char* fragment) {
    if (!DriverKeepsBinaries()) return 0;
    const std::string key = KeyOf(vertex, fragment);
    const std::vector<uint8_t> bytes = ReadAll(FileOf(key));
    if (bytes.size() < 4) return 0;
    const size_t keyLength = U32At(bytes, 0);
    if (keyLength != key.size() || bytes.size() < 4 + keyLength + 8 ||
        key.compare(0, keyLength, reinterpret_cast<const char*>(bytes.data() + 4), keyLength) != 0)
        return 0;
    const uint32_t format = U32At(bytes, 4 + keyLength);
    const size_t length = U32At(bytes, 8 + keyLength);
    if (bytes.size() - (12 + keyLength) != length) return 0;
    const GLuint program = glCreateProgram();
    glProgramBinary(program, format, bytes.data() + 12 + keyLength, GLsizei(length));
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    // Another driver's, or a damaged one: the caller compiles it again and keeps the new binary.
    glDeleteProgram(program);
    return 0;
}

void KeepProgram(uint32_t program, const char* vertex, const char* fragment) {
    if (!DriverKeepsBinaries()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    const std::string key = KeyOf(vertex, fragment);
    std::vector<uint8_t> bytes;
    AppendU32(bytes, uint32_t(key.size()));
    bytes.insert(bytes.end(), key.begin(), key.end());
    const size_t formatAt = bytes.size();
    bytes.resize(formatAt + 8 + size_t(length));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, bytes.data() + formatAt + 8);
    if (written != length) return;
    PutU32At(bytes.data() + formatAt, format);
    PutU32At(bytes.data() + formatAt + 4, uint32_t(length));
    // A cache: not synced to the disk, only renamed into place whole; a lost file is compiled again.
    const std::string path = FileOf(key), folder = path.substr(0, path.rfind('/'));
    fs::MakeDirectory(folder.substr(0, folder.rfind('/')));
    fs::MakeDirectory(folder);
    std::string error;
    const std::string temporary = MakeTemporaryBeside(path, &error);
    if (temporary.empty()) return;
    File file;
    const bool saved =
        file.Open(temporary, FileMode::CreateReadWrite) && file.Write(bytes.data(), uint32_t(bytes.size()));
    file.Close();
    if (!saved || !fs::Rename(temporary, path)) fs::RemoveFile(temporary);
}

}  // namespace platform::gl
