// The skeletal model and animation bank.
#pragma once

// Least stand-in until skeletal models are built: loads nothing.
class CGrannyAnimBank {
public:
    bool Load(const char*, int, int) { return false; }
};

extern CGrannyAnimBank g_grannyAnimBank;
