// dpf: packs a folder into a resource archive, lists one, and extracts entries through the
// client's own reader.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/archive.h"
#include "core/file.h"
#include "main/static_initialisers.h"
#include "writers/archive_writer.h"
#include "writers/file_output.h"

namespace {

// Returns the exit code as well as printing, so a caller can end with "return Usage()". The 2
// marks a wrong command line, apart from the 1 given when the work itself fails.
int Usage() {
    std::fprintf(stderr,
                 "usage: dpf pack OUT.dpf FOLDER [--layout 0x200|0x100..0x103] [--cipher none|a|b]\n"
                 "       dpf list ARCHIVE\n"
                 "       dpf extract ARCHIVE NAME OUT\n");
    return 2;
}

// Matches the lower-case words exactly. On an unknown word cipher is left untouched and false
// sends Pack to the usage text.
bool ParseCipher(std::string_view text, ArchiveCipher& cipher) {
    if (text == "none")
        cipher = ArchiveCipher::None;
    else if (text == "a")
        cipher = ArchiveCipher::A;
    else if (text == "b")
        cipher = ArchiveCipher::B;
    else
        return false;
    return true;
}

bool ParseLayout(const std::string& text, uint32_t& version) {
    char* end = nullptr;
    // Base 0 lets the prefix choose the number base, so 0x200 and 512 mean the same layout.
    const unsigned long v = std::strtoul(text.c_str(), &end, 0);
    // The current layout is matched by its high byte, with any low byte accepted, while the old
    // one is a closed range of versions.
    const bool current = (v & 0xFF00) == kArchiveLayoutCurrent;
    const bool old = v >= kArchiveLayoutOld && v <= kArchiveLastOldVersion;
    // A character left over after the number, as in 0x200x, is refused. The upper bound is needed
    // because the mask ignores higher bits: 0x10200 & 0xFF00 is 0x200 and would otherwise pass as
    // current.
    if (*end != '\0' || v > 0xFFFF || !(current || old)) return false;
    version = static_cast<uint32_t>(v);
    return true;
}

int Pack(int argc, char** argv) {
    if (argc < 4) return Usage();
    uint32_t version = kArchiveLayoutCurrent;
    ArchiveCipher cipher = ArchiveCipher::None;
    // Options come in pairs after the output and the folder. If one is repeated, the last value
    // stands.
    for (int i = 4; i < argc; i += 2) {
        const std::string option = argv[i];
        // The count is tested first, so argv[i + 1] is not read when an option comes last without
        // its value.
        const bool ok = i + 1 < argc && ((option == "--layout" && ParseLayout(argv[i + 1], version)) ||
                                         (option == "--cipher" && ParseCipher(argv[i + 1], cipher)));
        if (!ok) return Usage();
    }
    // The writer takes the version when it is made, so the options must have been parsed by now.
    ArchiveWriter writer(version);
    std::string error;
    // The folder is packed before the output is opened, so a failure here leaves an existing OUT
    // file alone.
    if (!PackFolder(argv[3], writer, cipher, error)) {
        std::fprintf(stderr, "dpf: %s\n", error.c_str());
        return 1;
    }
    if (!WriteWholeFile(argv[2], writer.Finish())) {
        std::fprintf(stderr, "dpf: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%zu files packed into %s\n", writer.Records().size(), argv[2]);
    return 0;
}

bool OpenArchive(const char* path) {
    if (g_archiveSet.AddPak(path)) return true;
    std::fprintf(stderr, "dpf: %s is no readable archive\n", path);
    return false;
}

// Every entry is also read, so a listing checks the whole archive.
int List(const char* path) {
    if (!OpenArchive(path)) return 1;
    // One archive is opened per run, so it is the one at index 0.
    const CGPak& pak = g_archiveSet.GetPak(0);
    std::printf("version 0x%04X, %u entries\n", pak.GetVersion(), pak.GetEntryCount());
    int bad = 0;
    for (const CArchiveEntry& e : pak.GetEntries()) {
        uint32_t size = 0;
        // The bytes are dropped at once; what counts is whether the reader could produce them.
        const bool ok = g_archiveSet.ReadFromPaks(e.name.GetText(), size) != nullptr;
        bad += ok ? 0 : 1;
        // The three flag letters show how an entry is stored: "z-b" is compressed with zlib and
        // under cipher B, "---" is neither.
        std::printf("%10u %10u %10u  %c%c%c  %s  %s\n", e.realSize, e.packedSize, e.storedSize,
                    e.flags & kEntryZlib ? 'z' : '-', e.flags & kEntryCipherA ? 'a' : '-',
                    e.flags & kEntryCipherB ? 'b' : '-', ok ? "ok " : "BAD", e.name.GetText());
    }
    // One bad entry is enough for exit code 1, so a script can use list as a check.
    return bad == 0 ? 0 : 1;
}

int Extract(const char* path, std::string name, const char* out) {
    if (!OpenArchive(path)) return 1;
    // Entry names use backslashes, so data/login.rsw can be typed without shell quoting. name is a
    // copy, which makes it free to change.
    for (char& c : name)
        if (c == '/') c = '\\';
    uint32_t size = 0;
    const FileBytes bytes = g_archiveSet.ReadFromPaks(name, size);
    if (!bytes) {
        std::fprintf(stderr, "dpf: %s: no readable entry %s\n", path, name.c_str());
        return 1;
    }
    // The size is passed explicitly because the contents may hold zero bytes, which would cut
    // short a string built from the pointer alone.
    if (!WriteWholeFile(out, std::string(reinterpret_cast<const char*>(bytes.get()), size))) {
        std::fprintf(stderr, "dpf: cannot write %s\n", out);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A named object lives until main returns, so the scope spans whichever command runs below.
    const CStaticObjectsScope staticObjects(StaticObjectsFor::Tool);
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    // Pack checks its own argument count because its options vary; the other two commands take an
    // exact number.
    if (command == "pack") return Pack(argc, argv);
    if (command == "list" && argc == 3) return List(argv[2]);
    if (command == "extract" && argc == 5) return Extract(argv[2], argv[3], argv[4]);
    return Usage();
}
