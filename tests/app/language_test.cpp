// Language objects: stepping through multi-byte text, line boundaries, charset tags, the typed
// text with caret, selection and clipboard, the input-method messages and the phonetic syllable.
#include "app/language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "app/client_info.h"
#include "app/language_kinds.h"
#include "platform/codepage.h"
#include "platform/ime.h"
#include "res/resource_types.h"
#include "support/game_folder.h"
#include "support/kept_values.h"
#include "support/test_env.h"

using namespace platform;

namespace {

// Breaks text into lines of at most width bytes without splitting a character, the way the
// text controls wrap with the language's next-character step.
std::vector<std::string> BreakLines(const CLanguage& language, const std::string& text, size_t width) {
    std::vector<std::string> lines;
    size_t start = 0, pos = 0;
    while (pos < text.size()) {
        // A character that would pass the width starts the next line. With width 3 and characters
        // ending at 2, 4 and 5, the one ending at 4 gives 4 - 0 > 3, so bytes 0 to 2 become a line
        // and start moves to 2; then 5 - 2 = 3 still fits. The width must hold the widest
        // character, or an empty line is pushed, and the loop ends only if CharNext moves forward
        // each time.
        const size_t next = language.CharNext(text, pos);
        if (next - start > width) {
            lines.push_back(text.substr(start, pos - start));
            start = pos;
        }
        pos = next;
    }
    // The last line never exceeded the width, so the loop has not pushed it.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Posts the key message and then empties the queue, so the message has been taken out before the
// test goes on. Other messages waiting there are thrown away too.
void SetKey(uint32_t virtualKey, bool down) {
    PostMessage(nullptr, down ? WM_KEYDOWN : WM_KEYUP, virtualKey, 0);
    Message m;
    while (PeekMessage(m)) {
    }
}

class LanguageTest : public testing::Test {
protected:
    void SetUp() override {
        ResetClientInfo();
        // These are the global settings that the tests below write.
        m_kept.Keep(g_serviceSettings.serviceType, g_serviceSettings.codePage,
                    g_serviceSettings.charsetTagging);
        // The environment belongs to the whole process and TearDown leaves it, so each test starts
        // by setting the language again. A test that needs another one sets it before it makes its
        // language object.
        setenv("LANG", "ko_KR.UTF-8", 1);
    }
    void TearDown() override {
        // Key state outlives a test, so both keys are let go here even if a test ended with one
        // held.
        SetKey(VK_SHIFT, false);
        SetKey(VK_CONTROL, false);
        ResetClientInfo();
    }
    // A language object for a service, made as the client information makes it.
    static void UseService(int serviceType, int codePage) {
        // Writes global settings, so a test that wants an object to start with this code page
        // calls it before constructing the object.
        g_serviceSettings.serviceType = serviceType;
        g_serviceSettings.codePage = codePage;
    }
    testing_support::KeptValues m_kept;
};

// The input method answers for any window of the program; the handle is only a tag.
class ImeTest : public LanguageTest {
protected:
    // The composition and candidates are set outside the language object and would still be there
    // for the next test. The override replaces the base version, so that one has to be called by
    // hand.
    void TearDown() override {
        ImmSetComposition({}, 0);
        ImmSetCandidates({});
        LanguageTest::TearDown();
    }
    // It must not be null, because a null handle reads as having no input context.
    const WindowHandle window = reinterpret_cast<WindowHandle>(uintptr_t{0x1000});
};

}  // namespace

TEST(CodePageStepping, StepsByLeadBytesOfEachCodePage) {
    struct Case {
        int codePage;
        std::string text;
        std::vector<size_t> starts;  // every character start, then the end
    } cases[] = {
        // Korean: two syllables between ASCII letters.
        {949,
         "a\xB0\xA1\xB3\xAA"
         "b",
         {0, 1, 3, 5, 6}},
        // Japanese: a kanji, a half-width katakana (single byte 0xB1) and a lead byte from the
        // upper range (0xE0).
        {932,
         "\x88\x9F\xB1\xE0\x40"
         "z",
         {0, 2, 3, 5, 6}},
        // Thai is single-byte throughout.
        {874, "\xA1\xD2\xE8", {0, 1, 2, 3}},
        // Western pages have no lead bytes, 0 is the system page.
        {0, "\xE9\xB0\xA1", {0, 1, 2, 3}},
        // A lead byte as the buffer's last byte is a character of its own.
        {949, "ab\xB0", {0, 1, 2, 3}},
        {936, "\xC4\xE3\x81", {0, 2, 3}},
    };
    for (const Case& c : cases) {
        // Collects 0 and then each position reached, the last being the size. For the first Korean
        // case that is 0, 1, 3, 5, 6.
        std::vector<size_t> forward{0};
        for (size_t pos = 0; pos < c.text.size();)
            forward.push_back(pos = CharNextEx(c.codePage, c.text, pos));
        EXPECT_EQ(forward, c.starts) << c.codePage;
        // Walks from the end and puts each position in front, so the list must equal the forward
        // one. Going back is the harder direction: in code page 949 a trail byte such as 0xA1 can
        // also be a lead byte, so one byte alone does not tell where its character starts.
        std::vector<size_t> backward{c.text.size()};
        for (size_t pos = c.text.size(); pos > 0;)
            backward.insert(backward.begin(), pos = CharPrevEx(c.codePage, c.text, pos));
        EXPECT_EQ(backward, c.starts) << c.codePage;
    }
}

TEST(CodePageStepping, StopsAtTheEndAndAtNulAndNeverReadsPast) {
    // The length is given because a string made from the bare literal would end at the NUL.
    const std::string text("\xB0\0\xA1", 3);
    EXPECT_EQ(CharNextEx(949, text, 0), 1u);  // the trail byte is a NUL: the lead byte goes alone
    // On a NUL the position does not move, so a loop that steps through text with NULs needs its
    // own way on.
    EXPECT_EQ(CharNextEx(949, text, 1), 1u);
    // At the end, and also beyond it, the position comes back unchanged.
    EXPECT_EQ(CharNextEx(949, text, 3), 3u);
    EXPECT_EQ(CharNextEx(949, text, 99), 99u);
    // The byte that would complete the character is in memory, but outside the view, so the step
    // must be 1 and not 2.
    EXPECT_EQ(CharNextEx(949, std::string_view("\xB0\xA1", 1), 0), 1u);
    EXPECT_EQ(CharPrevEx(949, text, 0), 0u);
}

TEST(CodePageStepping, WideConversionsRoundTripAndReplaceWhatTheyCannotHold) {
    // The literal is split because a hex escape takes every hex digit after it, and the letter a
    // is one.
    EXPECT_EQ(CodePageToWide("\xB0\xA1"
                             "a",
                             949),
              u"\uAC00a");
    EXPECT_EQ(WideToCodePage(u"\uAC00a", 949),
              "\xB0\xA1"
              "a");
    EXPECT_EQ(WideToCodePage(u"\u3105", 950), "\xA3\x74");
    // The Hangul syllable has no place in code page 1252 and becomes a single question mark.
    EXPECT_EQ(WideToCodePage(u"a\uAC00b", 1252), "a?b");
    EXPECT_EQ(CodePageToWide("a\xFF", 949), u"a?");
    // Text from the clipboard: one '?' for each character the page cannot hold, however many bytes
    // it takes; a cut or stray byte is one character.
    for (const auto& [utf8, expected] :
         {std::pair<std::string, std::string>{"caf\xC3\xA9 \xE2\x9C\x93", "caf? ?"},
          {"\xF0\x9F\x99\x82!", "?!"},
          {"a\xE2\x9C", "a?"},
          {"\xFF\xFEz", "??z"}})
        EXPECT_EQ(Utf8ToCodePage(utf8, 949), expected) << utf8;
}

// The conversions keep their converters between calls: each pair of pages gets its own, on each thread,
// and a conversion cut short by a bad byte leaves nothing behind for the next one.
TEST(CodePageStepping, InterleavedConversionsEachKeepTheirPages) {
    // Each round starts with a cut character and goes on with other pairs of pages, so state left
    // over from the bad input, or a converter kept for the wrong pair, would show in the later
    // results.
    const auto convertAll = [] {
        std::vector<std::string> out;
        // The second round repeats the same pairs, so it meets whatever the first one kept.
        for (int round = 0; round < 2; ++round) {
            out.push_back(Utf8ToCodePage("a\xE2\x9C", 949));
            out.push_back(CodePageToUtf8("\xB0\xA1", 949));
            out.push_back(Utf8ToCodePage("\xE3\x84\x85", 950));
            out.push_back(WideToCodePage(u"\uAC00", 949));
            out.push_back(CodePageToUtf8("\x82\xA0", 932));
        }
        return out;
    };
    const std::vector<std::string> once = {"a?", "\xEA\xB0\x80", "\xA3\x74", "\xB0\xA1", "\xE3\x81\x82"};
    std::vector<std::string> expected = once;
    expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(convertAll(), expected);
    std::vector<std::string> onAnotherThread;
    // join comes in the same statement, so the other thread has finished writing the vector before
    // it is compared.
    std::thread([&] { onAnotherThread = convertAll(); }).join();
    EXPECT_EQ(onAnotherThread, expected);
}

TEST_F(LanguageTest, LineBreaksNeverSplitACharacter) {
    // In the Japanese case the half-width byte 0xB1 fills the first line to exactly 3 bytes; after
    // that two double-byte characters would need 4, so each gets a line. The Thai text breaks
    // after 4 characters because each is one byte.
    struct Case {
        int serviceType, codePage;
        std::string text;
        size_t width;
        std::vector<std::string> lines;
    } cases[] = {
        {0,
         949,
         "\xB0\xA1\xB3\xAA"
         "a\xB4\xD9",
         3,
         {"\xB0\xA1",
          "\xB3\xAA"
          "a",
          "\xB4\xD9"}},
        {2, 932, "\x82\xA0\xB1\x82\xA2\x82\xA4", 3, {"\x82\xA0\xB1", "\x82\xA2", "\x82\xA4"}},
        {5, 874, "\xCA\xC7\xD1\xCA\xB4\xD5", 4, {"\xCA\xC7\xD1\xCA", "\xB4\xD5"}},
    };
    for (const Case& c : cases) {
        UseService(c.serviceType, c.codePage);
        // Made after UseService, so that it steps by the code page of this case.
        CLanguage language;
        EXPECT_EQ(BreakLines(language, c.text, c.width), c.lines) << c.serviceType;
    }
}

TEST(CharsetTables, MapLanguagesToCharsetsAndCharsetsToCodePages) {
    // The whole identifier counts, not just its low byte: 0x0404 and 0x0C04 give charset 136 and
    // page 950, while 0x0804 gives 134 and 936.
    struct Case {
        uint16_t langId;
        int charset, codePage;
    } cases[] = {
        {0x0412, 129, 949},  {0x0411, 128, 932},  {0x0404, 136, 950},  {0x0804, 134, 936},
        {0x0C04, 136, 950},  {0x041E, 222, 874},  {0x0419, 204, 1251}, {0x0415, 238, 1250},
        {0x0408, 161, 1253}, {0x041F, 162, 1254}, {0x042A, 163, 1258}, {0x040D, 177, 1255},
        {0x0401, 178, 1256}, {0x0425, 186, 1257}, {0x0409, 0, 1252},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LangIdToCharset(c.langId), c.charset) << std::hex << c.langId;
        EXPECT_EQ(LangIdToCodePage(c.langId), c.codePage) << std::hex << c.langId;
    }
}

TEST_F(LanguageTest, CharsetTagsFollowTheSwitchAndTheChosenLanguage) {
    setenv("LANG", "de_DE.UTF-8", 1);
    CLanguage language;
    // While tagging is off the tag is empty.
    EXPECT_EQ(language.GetCharsetTag(true), "");
    g_serviceSettings.charsetTagging = true;
    EXPECT_EQ(language.GetCharsetTag(true), "|00");  // German has no charset of its own
    bool handled = false;
    // The new input language is in the last number. 0x0419 has charset 204, which is cc in hex,
    // and code page 1251, so both the tag and the page change.
    language.OnImeMessage(nullptr, WM_INPUTLANGCHANGE, 0, 0x0419, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(language.GetCharsetTag(false), "|cc");
    EXPECT_EQ(language.GetCodePage(), 1251);
    g_serviceSettings.charsetTagging = false;
    // With tagging off the change of input language no longer picks the page: Korean would give
    // 949, but the page reads 0.
    language.OnImeMessage(nullptr, WM_INPUTLANGCHANGE, 0, 0x0412, handled);
    EXPECT_EQ(language.GetCodePage(), 0);
}

TEST_F(LanguageTest, ConstructionTakesFolderAndCodePageFromTheInstallation) {
    struct Case {
        const char* locale;
        const char* folder;
        // The primary language number, without the country: Brazilian Portuguese is 0x0416 and
        // gives 0x16, which is 22. Korean has no folder here and falls back to English, 9.
        uint16_t userLanguage;
    } cases[] = {
        {"de_DE", "german\\", 7},   {"it_IT", "italian\\", 16}, {"pt_BR", "portuguese\\", 22},
        {"tr_TR", "turkish\\", 31}, {"ko_KR", "english\\", 9},
    };
    UseService(12, 1252);
    for (const Case& c : cases) {
        // Set before the object is made, since construction reads it.
        setenv("LANG", c.locale, 1);
        CLanguage language;
        EXPECT_EQ(language.GetLanguageFolder(), c.folder);
        EXPECT_EQ(language.GetUserLanguage(), c.userLanguage);
        // A code page fixed by the service wins over the one that would suit the locale.
        EXPECT_EQ(language.GetCodePage(), 1252);
    }
    // With page 0 the service itself decides, and 15 gives 1258.
    UseService(15, 0);
    EXPECT_EQ(CLanguage().GetCodePage(), 1258);
    g_serviceSettings.charsetTagging = true;
    // With tagging on and no fixed page, the user's locale decides: ru_RU gives 1251.
    UseService(1, 0);
    setenv("LANG", "ru_RU", 1);
    EXPECT_EQ(CLanguage().GetCodePage(), 1251);
}

TEST_F(LanguageTest, LocalizedPathsUseTheLanguageFolderOutsideKoreaAndJapan) {
    // Made first, because the files below are written under relative paths.
    const testing_support::GameFolder dir;
    testing_support::WriteFile("data/english/tipofday.txt", "tip");
    testing_support::WriteFile("data/texture/english/logo.bmp", "BM");
    RegisterResourceTypes();
    CLanguage language;
    // The same object is used for each service, so the service must be looked up at the call and
    // not kept from construction. The English file exists, yet these two services get the plain
    // name.
    for (int service : {0, 2}) {
        UseService(service, 0);
        EXPECT_EQ(language.GetLocalizedPath("tipofday.txt"), "tipofday.txt");
    }
    UseService(1, 0);
    EXPECT_EQ(language.GetLocalizedPath("tipofday.txt"), "english\\tipofday.txt");
    // The bitmap lies under data/texture, but the path returned holds only the language folder and
    // the name.
    EXPECT_EQ(language.GetLocalizedPath("logo.bmp"), "english\\logo.bmp");
    // With no file in the language folder the name comes back as given.
    EXPECT_EQ(language.GetLocalizedPath("other.txt"), "other.txt");
    // An overlong name comes back whole, neither cut nor given a folder.
    EXPECT_EQ(language.GetLocalizedPath(std::string(300, 'a')), std::string(300, 'a'));
}

TEST_F(LanguageTest, TypingEditsAroundCaretAndSelection) {
    UseService(0, 949);
    CLanguage language;
    // Typed text arrives byte by byte, so a double-byte character takes two calls. The cast keeps
    // bytes from 0x80 up positive where char is signed.
    for (char c : std::string("ab\xB0\xA1"
                              "c"))
        language.OnChar(static_cast<uint8_t>(c));
    language.OnChar(13);  // control characters are not typed
    EXPECT_EQ(language.GetText(),
              "ab\xB0\xA1"
              "c");
    // The caret starts at 5; the first step goes over the c to 4, the second over both bytes of
    // the syllable to 2.
    language.OnKeyDown(VK_LEFT);
    language.OnKeyDown(VK_LEFT);
    int anchor = 0, caret = 0;
    language.GetSelection(anchor, caret);
    EXPECT_EQ(caret, 2);  // over the double-byte character in one step
    EXPECT_EQ(anchor, 2);
    language.OnKeyDown(VK_DELETE);
    EXPECT_EQ(language.GetText(), "abc");
    // Code 8 is Backspace and removes the b before the caret, which leaves the caret at 1.
    language.OnChar(8);
    EXPECT_EQ(language.GetText(), "ac");
    language.OnKeyDown(VK_HOME);
    language.OnChar(8);  // at 0 with nothing selected: nothing
    EXPECT_EQ(language.GetText(), "ac");
    // Both ends are brought into the text: with 2 bytes in it, -5 becomes 0 and 99 becomes 2.
    language.SetSelection(-5, 99);
    language.GetSelection(anchor, caret);
    EXPECT_EQ(anchor, 0);
    EXPECT_EQ(caret, 2);
    // Everything is selected, so the insertion replaces it.
    language.InsertText("xyz");
    EXPECT_EQ(language.GetText(), "xyz");
    language.OnKeyDown(VK_END);
    // A move that would pass the start is refused as a whole and not shortened to reach 0.
    language.MoveCaretLeftBy(5);  // would pass 0: stays
    language.GetSelection(anchor, caret);
    EXPECT_EQ(caret, 3);
    // From 3 this goes to 1, and the next call to 2. Shift is up, so the anchor follows the caret.
    language.MoveCaretLeftBy(2);
    language.MoveCaretRightBy(1);
    language.GetSelection(anchor, caret);
    EXPECT_EQ(caret, 2);
    EXPECT_EQ(anchor, 2);
}

TEST_F(LanguageTest, ShiftGrowsTheSelectionAndControlKeysUseTheClipboard) {
    UseService(0, 949);
    CLanguage language;
    language.InsertText("hello \xC7\xD1");
    // The text has 8 bytes. With Shift down the anchor stays at 8 while the caret goes over the
    // syllable to 6, then to 5, then to 4.
    SetKey(VK_SHIFT, true);
    language.OnKeyDown(VK_LEFT);
    language.OnKeyDown(VK_LEFT);
    language.MoveCaretLeftBy(1);
    int lower = 0, upper = 0;
    // Gives the ends in rising order, although the caret lies before the anchor.
    language.GetSelectionRange(lower, upper);
    EXPECT_EQ(lower, 4);
    EXPECT_EQ(upper, 8);
    language.OnKeyDown(VK_DELETE);  // Shift+Delete cuts
    EXPECT_EQ(language.GetText(), "hell");
    language.OnKeyDown(VK_INSERT);  // Shift+Insert pastes
    EXPECT_EQ(language.GetText(), "hello \xC7\xD1");
    // Shift is let go first, because the next part is about Control alone.
    SetKey(VK_SHIFT, false);
    language.SetSelection(0, 5);
    // Copying in password mode puts one asterisk on the clipboard for each of the 5 selected
    // bytes.
    language.SetPasswordMode(true);
    SetKey(VK_CONTROL, true);
    language.OnKeyDown('C');
    language.OnKeyDown(VK_END);  // Control without Shift: only C, V and X
    // An empty selection after "hello" makes the paste insert there instead of replacing the
    // copied word.
    language.SetSelection(5, 5);
    language.OnKeyDown('V');
    EXPECT_EQ(language.GetText(), "hello***** \xC7\xD1");
    SetKey(VK_CONTROL, false);
}

TEST_F(ImeTest, MessagesBuildCompositionResultAndCandidates) {
    UseService(0, 949);
    CLanguage language;
    language.InsertText("ab");
    language.SetSelection(0, 1);
    bool handled = false;
    language.OnImeMessage(window, WM_IME_STARTCOMPOSITION, 0, 0, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(language.GetText(), "b");  // the selection goes when a composition starts
    // Sets what the input method holds; the message that follows only tells, by its flags, which
    // parts of it to read.
    ImmSetComposition(u"\uAC00", 1);
    language.OnImeMessage(window, WM_IME_COMPOSITION, 0, GCS_COMPSTR | GCS_CURSORPOS, handled);
    std::string shown;
    language.GetTextWithComposition(shown);
    EXPECT_EQ(shown,
              "\xB0\xA1"
              "b");
    EXPECT_EQ(language.GetCompositionCursor(), 1);
    // 300 syllables are 600 bytes in code page 949. The limit of 255 is odd, so 127 whole
    // characters, 254 bytes, are kept.
    ImmSetResult(std::u16string(300, u'\uAC00'));
    language.OnImeMessage(window, WM_IME_COMPOSITION, 0, GCS_RESULTSTR, handled);
    language.OnImeMessage(window, WM_IME_ENDCOMPOSITION, 0, 0, handled);
    language.GetTextWithComposition(shown);
    EXPECT_EQ(shown.size(), 254u + 1u);  // cut to whole characters within 255 bytes
    // The last syllable has both its bytes and the old b follows it directly, so no piece of the
    // composition is left between them.
    EXPECT_EQ(shown.substr(252),
              "\xB0\xA1"
              "b");

    // Three candidates, the second selected, with a page size of 12 that is read back as 9. The
    // long one is 400 bytes when converted and is cut to 254 like a result.
    ImmSetCandidates({{u"\u4E00", u"\u4E8C", std::u16string(200, u'\uAC00')}, 1, 12});
    language.OnImeMessage(window, WM_IME_NOTIFY, IMN_OPENCANDIDATE, 0, handled);
    EXPECT_EQ(language.GetCandidateCount(), 3);
    EXPECT_EQ(language.GetSelectedCandidate(), 1);
    EXPECT_EQ(language.GetCandidatePageSize(), 9);
    EXPECT_EQ(language.GetCandidateText(0), "\xEC\xE9");
    EXPECT_EQ(language.GetCandidateText(2).size(), 254u);
    // An index past the last candidate, like a negative one, gives an empty text.
    EXPECT_EQ(language.GetCandidateText(3), "");
    EXPECT_EQ(language.GetCandidateText(-1), "");
    language.OnImeMessage(window, WM_IME_NOTIFY, IMN_CLOSECANDIDATE, 0, handled);
    EXPECT_EQ(language.GetCandidateCount(), 0);
    // A plain key is not the input method's, so it comes back marked as not handled.
    language.OnImeMessage(window, WM_KEYDOWN, 'A', 0, handled);
    EXPECT_FALSE(handled);

    // Without an input context a composition reads as empty.
    ImmSetComposition(u"\uAC00", 1);
    language.OnImeMessage(nullptr, WM_IME_COMPOSITION, 0, GCS_COMPSTR, handled);
    language.GetTextWithComposition(shown);
    EXPECT_EQ(shown.find("\xB0\xA1"
                         "b"),
              shown.size() - 3);
    // Clears the typed text as well as the composition.
    language.ResetInput();
    language.GetTextWithComposition(shown);
    EXPECT_EQ(shown, "");

    // A text put into the input replaces what was typed and what was being composed.
    language.InsertText("typed");
    ImmSetComposition(u"\uAC00", 1);
    language.OnImeMessage(window, WM_IME_COMPOSITION, 0, GCS_COMPSTR, handled);
    language.SetInputText("/w name");
    language.GetTextWithComposition(shown);
    EXPECT_EQ(shown, "/w name");
    // The mark lands at the end, so SetInputText leaves the caret behind the text it put in.
    language.InsertText("!");
    EXPECT_EQ(language.GetText(), "/w name!");
}

// The composition text has four places of two bytes, one for each class of key, and a place
// without a key holds zeros. A newer key of a class replaces the older one in its place.
TEST_F(LanguageTest, PhoneticSyllableKeepsOneKeyPerClass) {
    CLanguageTC language;
    language.OnImeVirtualKey('1');
    language.OnImeVirtualKey('Q');  // both initials: the newer stays
    // The length is given because the expected text holds zero bytes, where a bare literal would
    // end.
    EXPECT_EQ(language.GetCompositionText(), std::string("\xA3\x75\0\0\0\0\0\0", 8));
    language.OnImeVirtualKey(8);
    // These four keys are of four different classes, so all eight bytes are filled.
    for (uint32_t key : {'1', 'U', '8', '3'}) language.OnImeVirtualKey(key);
    EXPECT_EQ(language.GetCompositionText(), "\xA3\x74\xA3\xB8\xA3\xAB\xA3\xBE");
    EXPECT_EQ(language.GetCompositionLength(), 4);
    // Empties the places, so the next two keys fill only the first and the last.
    language.OnEndComposition();
    language.OnImeVirtualKey('1');
    language.OnImeVirtualKey('3');
    EXPECT_EQ(language.GetCompositionText(), std::string("\xA3\x74\0\0\0\0\xA3\xBE", 8));
    // Read as a C string, the text ends at the first empty place, although the last one is filled.
    EXPECT_STREQ(language.GetCompositionText().c_str(), "\xA3\x74");
    // Keeps only the newest key, the '3', which stays in the last place while the first is
    // cleared.
    language.OnComposition();
    EXPECT_EQ(language.GetCompositionText(), std::string("\0\0\0\0\0\0\xA3\xBE", 8));
    language.OnImeVirtualKey(VK_SPACE);
    language.OnComposition();  // a newest key outside the phonetic keys leaves nothing
    EXPECT_EQ(language.GetCompositionLength(), 0);
    // The space is not a phonetic key and adds nothing to the composition.
    language.OnImeVirtualKey(VK_SPACE);
    EXPECT_EQ(language.GetCompositionLength(), 0);
    language.OnImeVirtualKey(VK_OEM_MINUS);
    EXPECT_EQ(language.GetCompositionLength(), 2);
    EXPECT_EQ(CLanguageTC::GetKey(VK_OEM_MINUS).keyClass, CLanguageTC::kFinal);
}

TEST_F(ImeTest, PhoneticCompositionDropsTheTrailingMarker) {
    UseService(4, 950);
    CLanguageTC language;
    bool handled = false;
    // The NUL is appended on its own because the string made from the literal would end at it.
    // Both the question mark and the NUL must go, which leaves the two bytes of the one character
    // in code page 950.
    ImmSetComposition(std::u16string(u"\u4E00?") + u'\0', 0);
    language.OnImeMessage(window, WM_IME_COMPOSITION, 0, GCS_COMPSTR, handled);
    std::string shown;
    language.GetTextWithComposition(shown);
    EXPECT_EQ(shown, "\xA4\x40");
}
