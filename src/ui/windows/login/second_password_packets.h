// The second-password requests the keypad windows send, and their sending.
#pragma once
#include <cstdint>
#include <vector>

// 0x8b8 (check), 0x8bc (check before an edit), 0x8ba (new code) and 0x8c3 (the hidden button):
// the account value and one code's first four characters, not terminated.
std::vector<uint8_t> BuildSecondPasswordCode(uint16_t id, uint32_t account, const char* code);
// 0x8be: the old code, then the new one.
std::vector<uint8_t> BuildSecondPasswordChange(uint32_t account, const char* oldCode, const char* newCode);
// Through the one connection.
void SendSecondPasswordPacket(std::vector<uint8_t> packet);
