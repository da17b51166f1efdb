// The client information: service and server names, switches, connection entries, the
// Korean service's built-in servers, the language per service, "etcinfo.txt" and the licence.
#include "app/client_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/language.h"
#include "app/language_kinds.h"
#include "app/startup_state.h"
#include "core/file.h"
#include "core/msg_string_table.h"
#include "core/xml_reader.h"
#include "effect/weather_mgr.h"
#include "platform/codepage.h"
#include "res/resource_types.h"
#include "support/game_folder.h"
#include "support/kept_values.h"
#include "support/test_env.h"
#include "writers/archive_writer.h"
#include "writers/login_server_script.h"

using testing_support::BoxRecorder;
using testing_support::WriteFile;

namespace {

// Writes small client information documents into a fresh game folder, loads them and checks the
// global settings that result. Document and Connection build the XML, Load writes and reads it,
// and the tests then look at the service settings, the client values, the id lists and the
// language object. Message boxes are caught by a BoxRecorder, which has to exist before the load
// that may raise them. Since these settings are global, the fixture resets them before and after
// each test, and tests that load several documents reset them in between.
std::string Document(const std::string& rootBody, const std::string& connections = "") {
    return "<?xml version=\"1.0\" ?>\n<clientinfo>\n" + rootBody + connections + "</clientinfo>\n";
}

// An empty body still makes a connection entry, which some tests need for a document that has one
// but gives no server.
std::string Connection(const std::string& body) { return "<connection>" + body + "</connection>\n"; }

// Keeps the order in which the boxes came up, so an expected list also fixes the order of the
// complaints.
std::vector<std::string> BoxTexts(const BoxRecorder& boxes) {
    std::vector<std::string> texts;
    for (const auto& box : boxes.boxes) texts.push_back(box.text);
    return texts;
}

// A fresh game folder with a data folder; the document is written as data\\clientinfo.xml.
class ClientInfoTest : public testing::Test {
protected:
    // The members are built before this body runs, so the data folder is made inside the new game
    // folder.
    ClientInfoTest() {
        std::filesystem::create_directory("data");
        RegisterResourceTypes();
        ResetClientInfo();
        m_kept.Keep(g_serviceSettings.serviceType);
        // Emptied as well as kept, because the edition decides which built-in Korean server is
        // chosen.
        m_kept.Keep(g_startupState.tokenEdition).clear();
    }
    // This body runs before the members are destroyed, so archives opened by a test are dropped
    // while the game folder still exists.
    ~ClientInfoTest() override {
        ResetClientInfo();
        g_archiveSet.RemoveAll();
    }

    // Accepts each outcome except a missing file, so tests can also load broken documents and look
    // at the defaults and boxes they leave.
    void Load(const std::string& document) {
        WriteFile("data/clientinfo.xml", document);
        EXPECT_NE(LoadClientInfo("clientinfo.xml"), ClientInfoRead::Missing);
    }

    testing_support::GameFolder m_dir;
    testing_support::KeptValues m_kept;
};

}  // namespace

// Each row gives the service name, the service number, the language number, the code page, the
// charset tagging and the class of the language object. The service and language numbers differ
// from 6 on: indonesia is service 6 with language 1, brazil service 12 with language 6. No row has
// service 16, which the connection test below uses as an unknown one.
TEST_F(ClientInfoTest, EachServiceChoosesItsLanguage) {
    struct Case {
        const char* name;
        int serviceType, languageType, codePage;
        bool tagging;
        const char* object;
    } cases[] = {
        {"korea", 0, 0, 949, false, "base"},    {"america", 1, 1, 0, false, "base"},
        {"japan", 2, 2, 932, false, "base"},    {"china", 3, 3, 936, false, "tc"},
        {"taiwan", 4, 4, 950, false, "tc"},     {"thai", 5, 5, 874, false, "th"},
        {"indonesia", 6, 1, 0, false, "base"},  {"philippine", 7, 1, 0, false, "base"},
        {"malaysia", 8, 1, 0, false, "base"},   {"singapore", 9, 1, 0, false, "base"},
        {"germany", 10, 1, 0, true, "base"},    {"india", 11, 1, 0, false, "base"},
        {"brazil", 12, 6, 1252, false, "base"}, {"australia", 13, 1, 0, false, "base"},
        {"russia", 14, 1, 1251, false, "base"}, {"vietnam", 15, 7, 1258, false, "base"},
        {"chile", 17, 1, 1252, false, "base"},  {"france", 18, 6, 1252, false, "base"},
        {"uae", 19, 11, 1256, false, "arb"},
    };
    for (const Case& c : cases) {
        // Without the reset a row could pass on values left by the one before.
        ResetClientInfo();
        BoxRecorder boxes;
        Load(
            Document(std::string("<servicetype>") + c.name + "</servicetype><servertype>primary</servertype>",
                     Connection("<address>10.0.0.1</address><port>7000</port>")));
        EXPECT_TRUE(boxes.boxes.empty()) << c.name;
        EXPECT_EQ(g_serviceSettings.serviceType, c.serviceType) << c.name;
        EXPECT_EQ(g_serviceSettings.languageType, c.languageType) << c.name;
        EXPECT_EQ(g_serviceSettings.codePage, c.codePage) << c.name;
        EXPECT_EQ(g_serviceSettings.charsetTagging, c.tagging) << c.name;
        // The code page must reach the platform layer too, not just the settings.
        EXPECT_EQ(platform::ActiveCodePage(), c.codePage) << c.name;
        // The class is found by trying each derived type; an object that is none of the three
        // counts as "base".
        const std::string object = dynamic_cast<CLanguageTC*>(GetLanguage())    ? "tc"
                                   : dynamic_cast<CLanguageTH*>(GetLanguage())  ? "th"
                                   : dynamic_cast<CLanguageARB*>(GetLanguage()) ? "arb"
                                                                                : "base";
        EXPECT_EQ(object, c.object) << c.name;
        // Korea keeps its built-in servers; every other service takes the first connection.
        EXPECT_EQ(g_clientInfoValues.accountAddress, c.serviceType == 0 ? "127.0.0.1" : "10.0.0.1") << c.name;
        EXPECT_EQ(g_clientInfoValues.accountPort, c.serviceType == 0 ? "6900" : "7000") << c.name;
        // Korea and Indonesia use height 13, the other services 12.
        EXPECT_EQ(g_clientInfoValues.nameBalloonFontHeight,
                  c.serviceType == 0 || c.serviceType == 6 ? 13 : 12)
            << c.name;
    }
}

// Names must match exactly: "Japan" with a capital and " japan" with a leading blank are both
// unknown and leave service 0. The two types are judged apart, so a bad service name still lets
// "vindel" set server type 1, and a bad server name still lets "japan" set service 2. The name of
// 5000 letters checks that length alone does no harm.
TEST_F(ClientInfoTest, MissingAndUnknownNamesAreReportedAndKeepTheType) {
    struct Case {
        std::string document;
        std::vector<std::string> boxes;
        int serviceType, serverType;
    } cases[] = {
        // No file at all: nothing parsed, no message, the Korean defaults.
        {"", {}, 0, 0},
        {Document(""), {"No ServiceType !!", "No ServerType !!"}, 0, 0},
        {Document("<servicetype>Japan</servicetype><servertype>vindel</servertype>"),
         {"ServiceType Error !!"},
         0,
         1},
        {Document("<servicetype>japan</servicetype><servertype>test</servertype>", Connection("")),
         {"ServerType Error !!"},
         2,
         0},
        {Document("<servicetype> japan</servicetype><servertype>pk</servertype>"),
         {"ServiceType Error !!"},
         0,
         5},
        // A document that is no XML at all parses to nothing.
        {"not xml at all", {}, 0, 0},
        {Document("<servicetype>" + std::string(5000, 'k') + "</servicetype><servertype>local</servertype>"),
         {"ServiceType Error !!"},
         0,
         2},
    };
    for (const Case& c : cases) {
        ResetClientInfo();
        // The file of the previous row is still there, so the row without a document has to remove
        // it.
        if (c.document.empty()) std::filesystem::remove("data/clientinfo.xml");
        BoxRecorder boxes;
        if (c.document.empty())
            EXPECT_EQ(LoadClientInfo("clientinfo.xml"), ClientInfoRead::Missing);
        else
            Load(c.document);
        EXPECT_EQ(BoxTexts(boxes), c.boxes) << c.document.substr(0, 120);
        EXPECT_EQ(g_serviceSettings.serviceType, c.serviceType) << c.document.substr(0, 120);
        EXPECT_EQ(g_serviceSettings.serverType, c.serverType) << c.document.substr(0, 120);
        // Even when nothing could be parsed a language object must exist.
        ASSERT_NE(GetLanguage(), nullptr);
    }
}

// A file that is not whole client information is named with the reason, as a missing one is.
TEST_F(ClientInfoTest, AFileThatIsNotWholeClientInformationIsNamedWithTheReason) {
    const std::string whole = Document("<servicetype>america</servicetype><servertype>primary</servertype>",
                                       Connection("<display>One</display><address>10.0.0.1</address>") +
                                           Connection("<display>Two</display><address>10.0.0.2</address>"));
    const std::string name = "data\\clientinfo.xml", noServer = ", so there is no server to connect to.";
    const struct {
        std::string document;
        ClientInfoRead read;
        // The sentence expected for the user; an empty text means there is nothing to tell.
        std::string told;
    } cases[] = {
        {whole, ClientInfoRead::Read, ""},
        {"", ClientInfoRead::Missing, name + " is in no archive and not in the data folder" + noServer},
        {"servers: 10.0.0.1 10.0.0.2\n", ClientInfoRead::NotXml,
         name + " cannot be read: it is not XML" + noServer},
        {Document("<servicetype>america</servicetype>", Connection("<display>One</display>")),
         ClientInfoRead::NoConnection,
         name + " cannot be read: it has no <connection> with an <address>" + noServer},
        {whole.substr(0, whole.find("<address>10.0.0.2")), ClientInfoRead::CutShort,
         name + " cannot be read whole: it is cut short, so only the servers before the cut are listed."},
        {whole.substr(0, whole.find("<address>10.0.0.1")), ClientInfoRead::CutShort,
         name + " cannot be read whole: it is cut short" + noServer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        ResetClientInfo();
        // Removed first, so the row with an empty document finds no file instead of the previous
        // one.
        std::filesystem::remove("data/clientinfo.xml");
        if (!c.document.empty()) WriteFile("data/clientinfo.xml", c.document);
        BoxRecorder boxes;  // the short documents' complaints
        EXPECT_EQ(LoadClientInfo("clientinfo.xml"), c.read);
        EXPECT_EQ(DescribeClientInfoRead("clientinfo.xml", c.read), c.told);
    }
}

// A switch counts by being there, whether it is written as one empty tag or as a pair.
TEST_F(ClientInfoTest, SwitchesPicturesAndHomePage) {
    Load(
        Document("<servicetype>america</servicetype><servertype>primary</servertype>"
                 "<hideaccountlist/><passwordencrypt2></passwordencrypt2><readfolder/>"
                 "<loading><image>a.jpg</image><other>x</other><image>b.jpg</image></loading>"
                 "<viewhomepage>" +
                     std::string(400, 'w') + "</viewhomepage>",
                 Connection("<extendedslot/>")));
    EXPECT_TRUE(g_clientInfoValues.hideAccountList);
    // The document holds no "passwordencrypt"; the second switch turns on the first as well.
    EXPECT_TRUE(g_clientInfoValues.passwordEncrypt);
    EXPECT_TRUE(g_clientInfoValues.passwordEncrypt2);
    EXPECT_TRUE(g_fileSearchOrder.readFolder);
    EXPECT_TRUE(g_clientInfoValues.extendedSlot);  // from the connection entry
    // Takes the image entries in order, skips the "other" element and puts the interface folder
    // before each name.
    EXPECT_EQ(g_loadingPictures,
              (std::vector<std::string>{"유저인터페이스\\a.jpg", "유저인터페이스\\b.jpg"}));
    // The 400 letters are cut to the longest length allowed.
    EXPECT_EQ(g_clientInfoValues.viewHomePage, std::string(kViewHomePageMax, 'w'));
    EXPECT_EQ(g_clientInfoValues.licenceFileName, "..\\licence.txt");
    EXPECT_EQ(g_clientInfoValues.regPath, "Software\\Solvane Soft\\Quarnell");
    EXPECT_EQ(g_clientInfoValues.companionProgram, "quarnell_patcher");
    EXPECT_EQ(g_clientInfoValues.companionNewCopy, "quarnell_patcher.new");
    // Checked as a range, 0 to 3, because the test does not rely on one particular picture.
    EXPECT_GE(g_clientInfoValues.loginBackground, 0);
    EXPECT_LT(g_clientInfoValues.loginBackground, 4);
}

// Three entries cover the ways numbers, lists and languages can be given, and the selections below
// move between them. Loading already selects entry 0, so the first checks need no call.
TEST_F(ClientInfoTest, ConnectionsCarryNumbersIdListsAndLanguage) {
    Load(Document(
        "<servicetype>america</servicetype><servertype>primary</servertype>",
        Connection("<address>1.1.1.1</address><version>  42</version><registrationweb>r</registrationweb>"
                   "<aid><admin>30</admin><admin>10</admin><admin>20</admin></aid>") +
            Connection("<address>2.2.2.2</address><version>abc</version><langtype>12</langtype>"
                       "<yellow><admin>5</admin></yellow>") +
            Connection("<version>99999999999</version><langtype>16</langtype><aid></aid>"
                       "<subconnection><address>3.3.3.3</address><langtype>3</langtype></subconnection>"
                       "<subconnection><address>4.4.4.4</address><version>-7</version></subconnection>")));
    EXPECT_EQ(g_clientInfoValues.accountAddress, "1.1.1.1");
    EXPECT_EQ(g_clientInfoValues.version, 42);
    EXPECT_EQ(g_clientInfoValues.registrationWeb, "r");
    // The ids were written as 30, 10, 20 and come out in ascending order.
    EXPECT_EQ(g_adminAids, (std::vector<uint32_t>{10, 20, 30}));
    EXPECT_EQ(g_yellowAids, g_adminAids);  // no "yellow": a copy of the admin list
    EXPECT_TRUE(IsAdminAid(20));
    EXPECT_FALSE(IsAdminAid(21));
    EXPECT_TRUE(IsYellowAid(30));

    SelectConnection(1);
    EXPECT_EQ(g_clientInfoValues.accountAddress, "2.2.2.2");
    // A version that is no number reads as 0; leading blanks, as in entry 0, are skipped.
    EXPECT_EQ(g_clientInfoValues.version, 0);
    // The entry's language number replaces the service of the whole document, so 12 gives the
    // settings of brazil.
    EXPECT_EQ(g_serviceSettings.serviceType, 12);
    EXPECT_EQ(g_serviceSettings.languageType, 6);
    EXPECT_EQ(g_serviceSettings.codePage, 1252);
    // This entry has a "yellow" list but no "aid" list: the admins of entry 0 are cleared, not
    // carried over, and the yellow list is its own.
    EXPECT_TRUE(g_adminAids.empty());
    EXPECT_EQ(g_yellowAids, std::vector<uint32_t>{5});

    {
        BoxRecorder boxes;
        SelectConnection(2);
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"no language setting !!!"});
    }
    // 99999999999 does not fit in 32 bits and is held at the largest value.
    EXPECT_EQ(g_clientInfoValues.version, INT32_MAX);
    // Service 16 is unknown: after the complaint the language falls back to 1 with code page 0.
    EXPECT_EQ(g_serviceSettings.languageType, 1);
    EXPECT_EQ(g_serviceSettings.codePage, 0);

    {
        BoxRecorder boxes;
        SelectSubConnection(2, 1);  // the entry's language, again
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"no language setting !!!"});
    }
    EXPECT_EQ(g_clientInfoValues.accountAddress, "4.4.4.4");
    // The sub-entry brings its own version, and a minus sign is accepted.
    EXPECT_EQ(g_clientInfoValues.version, -7);
    SelectSubConnection(2, 0);
    // This sub-entry has its own language number, 3, which wins over the 16 of the entry around
    // it.
    EXPECT_EQ(g_serviceSettings.serviceType, 3);
    EXPECT_NE(dynamic_cast<CLanguageTC*>(GetLanguage()), nullptr);
    SelectSubConnection(2, 5);  // past the sub-entries: only the language is chosen again
    EXPECT_EQ(g_clientInfoValues.accountAddress, "3.3.3.3");
    SelectSubConnection(0, 3);  // no sub-entries: the entry itself
    EXPECT_EQ(g_clientInfoValues.accountAddress, "1.1.1.1");
    SelectConnection(7);  // no such entry: nothing but the language
    EXPECT_EQ(g_clientInfoValues.accountAddress, "1.1.1.1");
}

TEST_F(ClientInfoTest, KoreanBuiltInServersFollowServerTypeAndEdition) {
    struct Case {
        const char* serverType;
        const char* edition;
        const char* address;
        int version;
        size_t admins, yellows;
        const char* companion;
    } cases[] = {
        {"primary", "", "127.0.0.1", 19, 45, 48, "quarnell_patcher"},
        {"primary", "xDevx", "127.0.0.2", 19, 45, 48, "quarnell_patcher"},
        {"vindel", "QmVindel", "127.0.0.3", 29, 45, 48, "quarnell_test_patcher"},
        {"vindel", "", "127.0.0.4", 29, 45, 48, "quarnell_test_patcher"},
        {"local", "", "192.168.0.10", 14, 0, 0, "quarnell_patcher"},
        {"pk", "", "", 0, 0, 0, "quarnell_patcher"},
    };
    for (const Case& c : cases) {
        ResetClientInfo();
        // Set after the reset and before the load, which reads it to choose the server.
        g_startupState.tokenEdition = c.edition;
        Load(Document(std::string("<servicetype>korea</servicetype><servertype>") + c.serverType +
                      "</servertype>"));
        EXPECT_EQ(g_clientInfoValues.accountAddress, c.address) << c.serverType;
        EXPECT_EQ(g_clientInfoValues.accountPort, "6900") << c.serverType;
        EXPECT_EQ(g_clientInfoValues.version, c.version) << c.serverType;
        EXPECT_EQ(g_adminAids.size(), c.admins) << c.serverType;
        // Counted apart from the admins: 48 against 45 shows that this is a list of its own, not
        // the copy a connection without "yellow" gets.
        EXPECT_EQ(g_yellowAids.size(), c.yellows) << c.serverType;
        EXPECT_TRUE(g_clientInfoValues.extendedSlot) << c.serverType;
        EXPECT_EQ(g_clientInfoValues.companionProgram, c.companion) << c.serverType;
    }
}

// A replay chooses no connection, so the built-in lists stay: the account a server handed out
// must not turn into a listed one on playback, while the fixed operators stay listed.
TEST_F(ClientInfoTest, BuiltInListsHoldTheOperatorsAndNoServerAccount) {
    Load(Document("<servicetype>korea</servicetype><servertype>primary</servertype>",
                  Connection("<address>127.0.0.1</address>")));
    EXPECT_FALSE(IsYellowAid(LoginServerScript::kAccountId));
    EXPECT_FALSE(IsAdminAid(LoginServerScript::kAccountId));
    // Counts the admins that are also operator accounts; the other ids in the list are not.
    const auto operators = std::count_if(g_adminAids.begin(), g_adminAids.end(), IsOperatorAccount);
    EXPECT_EQ(operators, 5);
    // Selecting the entry replaces both built-in lists, even though the entry brings none.
    SelectConnection(0);  // the login road: the entry's own (empty) lists
    EXPECT_FALSE(IsYellowAid(LoginServerScript::kAccountId));
    EXPECT_TRUE(g_yellowAids.empty());
}

TEST_F(ClientInfoTest, ServiceFeatureFlagsAndListedIds) {
    Load(Document("<servicetype>indonesia</servicetype><servertype>primary</servertype>", Connection("")));
    SetServiceFeatureFlags(0, 7);
    EXPECT_FALSE(g_clientInfoValues.nameBalloonLayout);
    EXPECT_TRUE(g_clientInfoValues.nameBalloonBold);
    // The answer is 255 for a listed id and 0 for another, and it depends on the current service.
    EXPECT_EQ(IsServiceListedId(2000100), 255);
    EXPECT_EQ(IsServiceListedId(2000110), 0);
    // Changed directly, without a load, to show that the same id is no longer listed once the
    // service is another.
    g_serviceSettings.serviceType = 1;
    SetServiceFeatureFlags(1, 0);
    EXPECT_TRUE(g_clientInfoValues.nameBalloonBold);
    EXPECT_EQ(IsServiceListedId(2000100), 0);
}

TEST_F(ClientInfoTest, EtcInfoReplacesPicturesAndAddsEventArchiveAndWeather) {
    // Pictures 00, 02 and 05 exist and 01 does not, so the expected lists show both the gap and
    // the limit set by the count.
    WriteFile("data/texture/유저인터페이스/loading00.jpg", "x");
    WriteFile("data/texture/유저인터페이스/loading02.jpg", "x");
    WriteFile("data/texture/유저인터페이스/loading05.jpg", "x");
    ArchiveWriter event;
    event.Add("data\\event.txt", "e");
    WriteFile("event.dpf", event.Finish());
    // The first line is a comment, so its count of 9 is not used. The count of 3 asks for pictures
    // 00 to 02, of which two exist. The unknown word is passed over and the event number after it
    // still read, while the last weather entry lacks its second part and is dropped.
    WriteFile("data/etcinfo.txt",
              "// "
              "loadingscreen#9#\r\nloadingscreen#3#\r\nunknown#event#1#\r\nweather#Harbour.RSW#SNOW#"
              "\r\nweather#x#");
    Load(
        Document("<servicetype>korea</servicetype><servertype>primary</servertype>"
                 "<loading><image>dropped.jpg</image></loading>"));
    // The picture named in the XML is gone: the list from this file replaces it.
    EXPECT_EQ(g_loadingPictures,
              (std::vector<std::string>{"유저인터페이스\\loading00.jpg", "유저인터페이스\\loading02.jpg"}));
    // The file exists only inside event.dpf, so finding it proves that the archive was opened.
    EXPECT_TRUE(IsFileExist("event.txt", false));
    ASSERT_FALSE(g_weatherMgr.GetMapWeather().empty());
    // Both names are stored in lower case, and the incomplete entry after them added nothing.
    EXPECT_EQ(g_weatherMgr.GetMapWeather().back(),
              std::make_pair(std::string("harbour.rsw"), std::string("snow")));

    // A count of 0 is ignored; the empty list then takes the service's default count.
    ResetClientInfo();
    WriteFile("data/etcinfo.txt", "loadingscreen#0#event#0#");
    Load(Document("<servicetype>korea</servicetype><servertype>primary</servertype>"));
    // The service's own count reaches past 5, so picture 05 now appears as well.
    EXPECT_EQ(g_loadingPictures,
              (std::vector<std::string>{"유저인터페이스\\loading00.jpg", "유저인터페이스\\loading02.jpg",
                                        "유저인터페이스\\loading05.jpg"}));
}

TEST_F(ClientInfoTest, LicenceTextIsReadOnce) {
    Load(Document("<servicetype>korea</servicetype><servertype>primary</servertype>"));
    EXPECT_EQ(LoadLicenceText(), "No EULA text file. (licence.txt)");
    WriteFile("licence.txt", "terms");
    EXPECT_EQ(LoadLicenceText(), "No EULA text file. (licence.txt)");
    ResetClientInfo();
    Load(Document("<servicetype>korea</servicetype><servertype>primary</servertype>"));
    EXPECT_EQ(LoadLicenceText(), "terms");
}

// A document without a service type is reported on its first parse, but parsing one of its
// connection entries, which has none either, must not raise the same complaint.
TEST_F(ClientInfoTest, ASecondParseWithoutServiceTypeIsSilent) {
    Load(Document("<servicetype>japan</servicetype><servertype>primary</servertype>", Connection("")));
    BoxRecorder boxes;
    // The parsed tree is still held after the load, so the entry can be taken from it.
    ParseClientInfo(GetClientInfoRoot()->FindChild("connection"));
    EXPECT_TRUE(boxes.boxes.empty());
}
