// The XML reader on well-formed and malformed documents.
#include "core/xml_reader.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const char kClientInfo[] =
    "<?xml version=\"1.0\" encoding=\"euc-kr\" ?>\r\n"
    "<!-- settings of the service -->\r\n"
    "<clientinfo>\r\n"
    "\t<servicetype>korea</servicetype>\r\n"
    "\t<connection>\r\n"
    "\t\t<display>One</display>\r\n"
    "\t\t<address>127.0.0.1</address>\r\n"
    "\t\t<port>6900</port>\r\n"
    "\t</connection>\r\n"
    "\t<extra/>\r\n"
    "\t<connection><display>Two</display></connection>\r\n"
    "\t<connection><display>Three</display></connection>\r\n"
    "</clientinfo>\r\n";

// The text of the first element found by following names from the document; "<null>" when one is missing.
std::string TextAt(CXmlNode& root, const std::vector<std::string_view>& names) {
    CXmlNode* n = &root;
    for (std::string_view name : names) {
        n = n->FindChild(name);
        if (!n) return "<null>";
    }
    return n->GetText();
}

}  // namespace

TEST(XmlReader, ReadsClientInformationLayout) {
    CXmlDocument doc;
    ASSERT_TRUE(doc.Parse(kClientInfo));
    CXmlNode* info = doc.FindChild("clientinfo");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->FindNextSibling("clientinfo"), nullptr);  // declaration and comment are skipped
    EXPECT_EQ(TextAt(doc, {"clientinfo", "servicetype"}), "korea");
    EXPECT_EQ(TextAt(doc, {"clientinfo", "connection", "port"}), "6900");

    std::vector<std::string> displays;
    for (CXmlNode* c = info->FindChild("connection"); c; c = c->FindNextSibling("connection"))
        displays.push_back(c->FindChild("display")->GetText());
    EXPECT_EQ(displays, (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_EQ(info->FindChild("Connection"), nullptr);  // names are case-sensitive
}

TEST(XmlReader, ElementTexts) {
    struct Case {
        const char* xml;
        const char* text;  // of the top element
    } cases[] = {
        {"<a>a &amp; b</a>", "a & b"},
        {"<a>x&quot;y</a>", "xy"},
        {"<a>&lt;&gt;&ltx;</a>", "<><"},  // known by the first letters alone
        {"<a>&amp</a>", "&"},             // an entity without ';' runs to the end
        {"<registrationweb>http://h/p?a=1&b=2</registrationweb>", "http://h/p?a=1&b=2"},
        {"<a>\r\n\t 42\r\n</a>", "\t 42"},  // line breaks dropped, indentation kept
        {"<a>one<b>inner</b>two</a>", "onetwo"},
        {"<a>one<b>x</b><c>y</c>two</a>", "onetwo"},
        {"<a>one<b/>two</a>", "one"},  // a self-closing child ends the text
        {"<a>one<!-- c -->two</a>", "one"},
        {"<port id=\"1\" kind='x'>6900</port>", "6900"},
        {"<a>&x<b>;y</a>", "y"},  // no markup between '&' and ';'
        {"<a/>", ""},
        {"<a>open", "open"},  // a missing end tag runs to the end
    };
    for (const Case& c : cases) {
        CXmlDocument doc;
        ASSERT_TRUE(doc.Parse(c.xml)) << c.xml;
        std::string_view top =
            std::string_view(c.xml).substr(1, std::string_view(c.xml).find_first_of(" />") - 1);
        CXmlNode* n = doc.FindChild(top);
        ASSERT_NE(n, nullptr) << c.xml;
        EXPECT_EQ(n->GetText(), c.text) << c.xml;
        EXPECT_EQ(n->GetText(), c.text) << "cached: " << c.xml;
    }
}

TEST(XmlReader, SelfClosingAndMismatchedTagsKeepTheStructure) {
    CXmlDocument doc;
    ASSERT_TRUE(doc.Parse("<r><a/><b /><c>t</x>u</c><d>v</d></r>"));
    CXmlNode* r = doc.FindChild("r");
    ASSERT_NE(r, nullptr);
    for (const char* name : {"a", "b", "c", "d"}) EXPECT_NE(r->FindChild(name), nullptr) << name;
    EXPECT_EQ(r->FindChild("a")->FindNextSibling("d")->GetText(), "v");
    EXPECT_EQ(r->FindChild("c")->GetText(), "t");  // the stray end tag is markup and ends the text
    EXPECT_EQ(r->FindChild("c")->FindChild("x"), nullptr);
}

TEST(XmlReader, UnclosedElementTakesInTheRest) {
    CXmlDocument doc;
    ASSERT_TRUE(doc.Parse("<r><a>x</r><b>y</b>"));
    CXmlNode* a = doc.FindChild("r")->FindChild("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetText(), "x");
    EXPECT_EQ(TextAt(*a, {"b"}), "y");
    EXPECT_EQ(doc.FindChild("r")->FindNextSibling("b"), nullptr);
}

TEST(XmlReader, MalformedInputFailsCleanly) {
    struct Case {
        std::string xml;
        bool found;
    } cases[] = {
        {"", false},
        {"plain text", false},
        {"<?xml version=\"1.0\"", false},
        {"<!-- never closed", false},
        {"</a>", false},
        {"&lt;a&gt;", false},
        {"<", true},
        {"<a", true},
        {"<a/", true},
        {"<a><b><c>", true},
        {"<a>&amp", true},
        {std::string("<a>\0<b>x</b></a>", 16), true},
    };
    for (const Case& c : cases) {
        CXmlDocument doc;
        EXPECT_EQ(doc.Parse(c.xml), c.found) << c.xml;
    }
    CXmlDocument empty;
    EXPECT_FALSE(empty.Parse(nullptr, nullptr));
}

// A document cut anywhere is read within its bytes, and what it yields is the whole document's:
// an element is missing or its text is a front part of the whole text, and complete once the cut
// lies past the element's end.
TEST(XmlReader, EveryTruncationOfAFileParsesWithinBounds) {
    const std::string full = kClientInfo;
    CXmlDocument whole;
    ASSERT_TRUE(whole.Parse(full));
    std::vector<std::vector<std::string_view>> paths;
    for (std::string_view name : {"servicetype", "display", "address", "port", "extra"}) {
        paths.push_back({"clientinfo", name});
        paths.push_back({"clientinfo", "connection", name});
    }
    for (size_t n = 0; n <= full.size(); ++n) {
        // An exact-size heap copy, so a read past the end is caught by the address sanitizer.
        std::unique_ptr<char[]> copy(new char[n]);
        std::copy_n(full.data(), n, copy.get());
        CXmlDocument doc;
        doc.Parse(copy.get(), copy.get() + n);
        copy.reset();
        for (const auto& path : paths) {
            const std::string expected = TextAt(whole, path), got = TextAt(doc, path);
            SCOPED_TRACE(std::string(path.back()) + " cut at " + std::to_string(n));
            if (expected == "<null>") {
                EXPECT_EQ(got, "<null>");
                continue;
            }
            EXPECT_TRUE(got == "<null>" || expected.starts_with(got)) << got;
            const std::string name(path.back());
            size_t end = full.find("</" + name + ">");
            if (end == std::string::npos) end = full.find("<" + name + "/>");
            if (n >= end + name.size() + 3) {
                EXPECT_EQ(got, expected);
            }
        }
    }
}

TEST(XmlReader, DeepNestingLongChainsAndManyAttributes) {
    constexpr int kCount = 200000;
    std::string deep;
    for (int i = 0; i < kCount; ++i) deep += "<n>";
    deep += "core";
    for (int i = 0; i < kCount; ++i) deep += "</n>";
    {
        CXmlDocument doc;
        ASSERT_TRUE(doc.Parse(deep));
        CXmlNode* n = &doc;
        for (int i = 0; i < kCount && n; ++i) n = n->FindChild("n");
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->GetText(), "core");
        EXPECT_TRUE(doc.Parse(deep.substr(0, deep.size() / 2)));  // unclosed, replaces the tree
    }

    std::string wide = "<r>";
    for (int i = 0; i < kCount; ++i) wide += "<s/>";
    wide += "<last>x</last></r>";
    std::string attributes = "<e";
    for (int i = 0; i < kCount; ++i) attributes += " a" + std::to_string(i) + "=\"v\"";
    attributes += ">value</e>";

    CXmlDocument doc;
    ASSERT_TRUE(doc.Parse(wide));
    EXPECT_EQ(TextAt(doc, {"r", "last"}), "x");
    ASSERT_TRUE(doc.Parse(attributes));
    EXPECT_EQ(TextAt(doc, {"e"}), "value");
    EXPECT_EQ(doc.FindChild("r"), nullptr);
}

// A file of nothing but tags costs a few times its size, not tens of times; measured as the peak
// memory of a child process, so nothing else the tests hold counts.
TEST(XmlReader, TagSoupCostsASmallMultipleOfItsSize) {
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the thread sanitizer's shadow of every byte written would count as the reader's";
#endif
    constexpr size_t kSize = 8 << 20;
    for (const std::string unit : {"<a>", "<a/>", "<tag>text</tag>"}) {
        const pid_t child = fork();
        if (child == 0) {
            std::string text;
            text.reserve(kSize + unit.size());
            while (text.size() < kSize) text += unit;
            rusage before{}, after{};
            getrusage(RUSAGE_SELF, &before);
            CXmlDocument doc;
            const bool found = doc.Parse(text);
            getrusage(RUSAGE_SELF, &after);
            // Kilobytes per kilobyte of text, in tenths.
            const long ratio = (after.ru_maxrss - before.ru_maxrss) * 10 / long(kSize >> 10);
            _exit(found ? int(std::min(ratio, 254L)) : 255);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_LE(WEXITSTATUS(status), 160)
            << unit << ": " << WEXITSTATUS(status) / 10.0 << " times the text";
    }
}
