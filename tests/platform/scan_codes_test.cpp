// Key usage ids to set-1 scan codes: the three letter rows that the shortcut grid reads, and the keys
// whose codes carry the extended bit.
#include "platform/scan_codes.h"

#include <gtest/gtest.h>

using platform::Set1FromUsage;

TEST(ScanCodes, LetterRowsRunInOrder) {
    // Usage ids of the rows' keys from left to right (A is 4, Z is 29, comma 54, full stop 55).
    const int q[] = {20, 26, 8, 21, 23, 28, 24, 12, 18};  // Q W E R T Y U I O
    const int a[] = {4, 22, 7, 9, 10, 11, 13, 14, 15};    // A S D F G H J K L
    const int z[] = {29, 27, 6, 25, 5, 17, 16, 54, 55};   // Z X C V B N M , .
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Set1FromUsage(q[i]).code, 16 + i);
        EXPECT_EQ(Set1FromUsage(a[i]).code, 30 + i);
        EXPECT_EQ(Set1FromUsage(z[i]).code, 44 + i);
    }
}

TEST(ScanCodes, OtherKeysAndTheExtendedOnes) {
    struct Case {
        int usage, code;
        bool extended;
    };
    for (const Case& c :
         {Case{41, 0x01, false}, Case{39, 0x0B, false}, Case{43, 0x0F, false}, Case{58, 0x3B, false},
          Case{69, 0x58, false}, Case{82, 0x48, true}, Case{96, 0x48, false}, Case{88, 0x1C, true},
          Case{40, 0x1C, false}, Case{225, 0x2A, false}, Case{229, 0x36, false}, Case{228, 0x1D, true},
          Case{230, 0x38, true}, Case{0, 0, false}, Case{102, 0, false}, Case{232, 0, false}}) {
        EXPECT_EQ(Set1FromUsage(c.usage).code, c.code) << c.usage;
        EXPECT_EQ(Set1FromUsage(c.usage).extended, c.extended) << c.usage;
    }
}
