// Encryption of the account login's password field for the service that asks for it.
#pragma once
#include <cstdint>

// One code-book block of length bytes (16, 24 or 32) under the login key material.
void EncryptLoginPassword(const uint8_t* data, uint8_t* out, int length);
