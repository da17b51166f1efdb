// Rewrites a precompiled Lua 5.1 chunk of this machine in the 32-bit layout (4-byte size
// fields), as older game folders carry them: luac32 <in.luac> <out.luac>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/lua_chunk.h"
#include "writers/file_output.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: luac32 <in.luac> <out.luac>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<uint8_t> chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && !in) {
        std::fprintf(stderr, "luac32: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<uint8_t> out;
    std::string why;
    if (!ConvertLuaChunk(chunk, 4, out, why)) {
        std::fprintf(stderr, "luac32: %s: %s\n", argv[1], why.c_str());
        return 1;
    }
    if (!WriteWholeFile(argv[2], std::string(out.begin(), out.end()))) {
        std::fprintf(stderr, "luac32: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
