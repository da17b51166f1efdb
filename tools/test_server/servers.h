// The test server's two ways of serving: printing what a client sends, or playing the login servers.
#pragma once
#include <cstdint>

// Accepts clients on 127.0.0.1:port one after another and prints each packet they send.
int RunPrintServer(uint16_t port, uint32_t limitMs);
// The account server on 127.0.0.1:port, with a character and a map server on ports of their own.
int RunLoginServer(uint16_t port, uint32_t limitMs);
