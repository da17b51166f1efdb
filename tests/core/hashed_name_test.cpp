// Name keys: lowercasing, hashing and ordering.
#include "core/hashed_name.h"

#include <gtest/gtest.h>

#include <string>

TEST(HashedName, CaseOfAsciiLettersOnlyIsIgnored) {
    const CHashedName a("Sprite\\A.SPR"), b("sprite\\a.spr");
    EXPECT_EQ(a.GetHash(), b.GetHash());
    EXPECT_STREQ(a.GetText(), "sprite\\a.spr");
    EXPECT_FALSE(CHashedName::NotEqual(a, b));
    EXPECT_EQ(CHashedName().GetHash(), 5381u);

    // Double-byte bytes are kept and hashed as negative values; 'A' inside them is not a letter here.
    const CHashedName korean(
        "\xB9\xF6"
        "A");
    EXPECT_STREQ(korean.GetText(),
                 "\xB9\xF6"
                 "a");
    const uint32_t expected =
        ((5381u * 33 + static_cast<uint32_t>(-0x47)) * 33 + static_cast<uint32_t>(-0x0A)) * 33 + 'a';
    EXPECT_EQ(korean.GetHash(), expected);
}

TEST(HashedName, SameHashIsOrderedByText) {
    // "b@" and "aa" collide under hash * 33 + byte.
    const CHashedName a("b@"), b("AA");
    ASSERT_EQ(a.GetHash(), b.GetHash());
    ASSERT_TRUE(CHashedName::NotEqual(a, b));
    EXPECT_NE(CHashedName::Less(a, b), CHashedName::Less(b, a));
    EXPECT_FALSE(CHashedName::Less(a, a));
}

TEST(HashedName, LongTextIsCutAndReported) {
    CHashedName name;
    EXPECT_TRUE(name.Set(std::string(251, 'x')));
    EXPECT_FALSE(name.Set(std::string(252, 'x')));
    EXPECT_EQ(std::string(name.GetText()), std::string(251, 'x'));
    EXPECT_TRUE(name.Set(std::string_view("ab\0cd", 5)));
    EXPECT_STREQ(name.GetText(), "ab");
}
