// Precompiled Lua 5.1 chunks: an exact structural check and the change of size-field width
// between the 32-bit layout (4-byte size_t) and this machine's 64-bit one.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Whether bytes start with the precompiled-chunk signature (ESC "Lua").
bool IsLuaChunk(std::span<const uint8_t> bytes);

// Parses the whole chunk (either width) and writes it to out with size fields of sizeWidth
// bytes (4 or 8). False, with a reason in error, when anything does not parse exactly:
// a wrong header, a count or length past the end, a bad constant, trailing bytes.
bool ConvertLuaChunk(std::span<const uint8_t> chunk, int sizeWidth, std::vector<uint8_t>& out,
                     std::string& error);
