// Reading the client-information file and "etcinfo.txt".
#include "app/client_info.h"

#include <ctime>

#include "app/client_info_internal.h"

#include "core/error_box.h"
#include "core/file.h"
#include "core/table_reader.h"
#include "core/text_utils.h"
#include "core/xml_reader.h"
#include "effect/weather_mgr.h"
#include "res/resource_cache.h"

// Turns the client-information file and etcinfo.txt into the settings the program runs with.
// LoadClientInfo parses the XML into one shared document, lets LoadClientSettings read its root
// and the text file, then has ApplyServiceConnection choose a server, which may run
// ParseClientInfo again on a connection entry; only then are the values that hang on the service
// and server type derived. The globals are references into static storage, so
// BuildClientInfoObjects has to run before they are used.
CStaticObject<ClientInfoValues> g_clientInfoValuesObject;
CStaticObject<std::vector<std::string>> g_loadingPicturesObject;
constinit std::vector<std::string>& g_loadingPictures = g_loadingPicturesObject.Object();
constinit ClientInfoValues& g_clientInfoValues = g_clientInfoValuesObject.Object();
const char* const kProductName = "Quarnell";

namespace {

CStaticObject<CXmlDocument> g_clientInfoDocumentObject;
constinit CXmlDocument& g_clientInfoDocument = g_clientInfoDocumentObject.Object();

struct ReaderState {
    // Set at the end of the first ParseClientInfo; from then on a missing type is no error, since
    // a connection entry need not repeat it.
    bool parsedOnce = false;
    bool licenceRead = false;
    std::string licenceText;
};
CStaticObject<ReaderState> g_readerStateObject;
constinit ReaderState& g_readerState = g_readerStateObject.Object();

struct NamedType {
    const char* name;
    int type;
};

// Type 16 has no name here, no language in LanguageOf and no place in the ranges
// ApplyServiceConnection accepts.
constexpr NamedType kServiceTypes[] = {
    {"korea", 0},    {"america", 1},   {"japan", 2},      {"china", 3},      {"taiwan", 4},
    {"thai", 5},     {"indonesia", 6}, {"philippine", 7}, {"malaysia", 8},   {"singapore", 9},
    {"germany", 10}, {"india", 11},    {"brazil", 12},    {"australia", 13}, {"russia", 14},
    {"vietnam", 15}, {"chile", 17},    {"france", 18},    {"uae", 19},
};

constexpr NamedType kServerTypes[] = {{"primary", 0}, {"vindel", 1}, {"local", 2}, {"pk", 5}};

struct Companion {
    const char* setupKey;
    const char* program;
    const char* newCopy;
};

constexpr Companion kPrimaryCompanion = {"Software\\Solvane Soft\\Quarnell Setup", "quarnell_patcher",
                                         "quarnell_patcher.new"};
constexpr Companion kTestCompanion = {"Software\\Solvane Soft\\Quarnell Test Setup", "quarnell_test_patcher",
                                      "quarnell_test_patcher.new"};

// Sets type from the element's text; missing and unknown names are reported, the type stays.
template <size_t N>
void ParseNamedType(CXmlNode* element, const char* tag, const NamedType (&table)[N], int& type,
                    const char* unknownText, const char* missingText) {
    CXmlNode* node = element->FindChild(tag);
    if (!node) {
        if (!g_readerState.parsedOnce) ShowErrorBox(missingText);
        return;
    }
    for (const NamedType& entry : table) {
        if (node->GetText() == entry.name) {
            type = entry.type;
            return;
        }
    }
    // An unknown name is reported on every parse, unlike a missing one.
    ShowErrorBox(unknownText);
}

// Only the element's presence counts: its text is not read, and its absence clears nothing, so a
// connection entry can add a switch but cannot turn off one the root has set.
void SetIfPresent(CXmlNode* element, const char* tag, bool& flag) {
    if (element->FindChild(tag)) flag = true;
}

void ReadEtcInfo() {
    CTableReader reader;
    std::vector<char*> tokens;
    g_loadingPictures.clear();
    reader.ReadTokens(tokens, "etcinfo.txt", 0);
    // Gives an empty string for a null token or an index past the end.
    const auto value = [&tokens](size_t at) { return at < tokens.size() && tokens[at] ? tokens[at] : ""; };
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string keyword = value(i);
        // Each branch steps i over its own values, so a value is not taken for a keyword; a
        // keyword with too few tokens after it is skipped.
        if (keyword == "loadingscreen" && i + 1 < tokens.size()) {
            const int count = ParseIntText(value(++i));
            // Zero is kept away from SetLoadingImageCount, where it would mean the service's
            // default number.
            if (count > 0) SetLoadingImageCount(count);
        } else if (keyword == "event" && i + 1 < tokens.size()) {
            if (ParseIntText(value(++i)) > 0) g_archiveSet.AddPak("event.dpf");
        } else if (keyword == "weather" && i + 2 < tokens.size()) {
            // The two initialisers run in order, so the first token is the map and the second the
            // weather.
            std::string map = value(++i), weather = value(++i);
            MakeLowerAscii(map);
            MakeLowerAscii(weather);
            g_weatherMgr.AddMapWeather(map, weather);
        }
    }
}

bool HasAnyServer() {
    CXmlNode* root = GetClientInfoRoot();
    for (CXmlNode* c = root ? root->FindChild("connection") : nullptr; c;
         c = c->FindNextSibling("connection"))
        if (HasServerAddress(*c)) return true;
    return false;
}

ClientInfoRead JudgeClientInfo(bool parsed) {
    if (!parsed) return ClientInfoRead::NotXml;
    // Tested before the servers, so a file cut short is reported as such even when whole entries
    // precede the cut; DescribeClientInfoRead then looks for servers itself.
    if (!g_clientInfoDocument.IsWhole()) return ClientInfoRead::CutShort;
    return HasAnyServer() ? ClientInfoRead::Read : ClientInfoRead::NoConnection;
}

const Companion& CompanionOf(int serverType) {
    return serverType == 1 || serverType == 3 ? kTestCompanion : kPrimaryCompanion;
}

}  // namespace

ClientInfoRead LoadClientInfo(const char* fileName) {
    CFile file;
    ClientInfoRead read = ClientInfoRead::Missing;
    // A failed read does not end the function: the steps below still settle the values from the
    // types already held.
    if (fileName && file.Open(fileName))
        read = JudgeClientInfo(
            g_clientInfoDocument.Parse(reinterpret_cast<const char*>(file.GetBuffer()),
                                       reinterpret_cast<const char*>(file.GetBuffer()) + file.GetLength()));
    LoadClientSettings();
    ApplyServiceConnection();
    // Worked out after ApplyServiceConnection, because the entry's servicetype or langtype may
    // have changed the service.
    const bool bigNames = g_serviceSettings.serviceType == 0 || g_serviceSettings.serviceType == 6;
    g_clientInfoValues.nameBalloonLayout = g_clientInfoValues.nameBalloonBold = bigNames;
    g_clientInfoValues.nameBalloonFontHeight = bigNames ? 13 : 12;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The result is 0 to 3: at second 59 it is 59 % 4 = 3.
    g_clientInfoValues.loginBackground = local.tm_sec % 4;
    g_clientInfoValues.licenceFileName = "..\\licence.txt";
    g_clientInfoValues.regPath = "Software\\Solvane Soft\\Quarnell";
    // The connection entry may have changed the server type too, so the companion is chosen this
    // late.
    const Companion& companion = CompanionOf(g_serviceSettings.serverType);
    g_clientInfoValues.setupRegPath = companion.setupKey;
    g_clientInfoValues.companionProgram = companion.program;
    g_clientInfoValues.companionNewCopy = companion.newCopy;
    return read;
}

std::string DescribeClientInfoRead(const std::string& fileName, ClientInfoRead read) {
    const std::string name = MakeDataPath(fileName);
    const char* const noServer = ", so there is no server to connect to.";
    switch (read) {
        case ClientInfoRead::Read: break;
        case ClientInfoRead::Missing: return name + " is in no archive and not in the data folder" + noServer;
        case ClientInfoRead::NotXml: return name + " cannot be read: it is not XML" + noServer;
        case ClientInfoRead::CutShort:
            return name + " cannot be read whole: it is cut short" +
                   (HasAnyServer() ? ", so only the servers before the cut are listed." : noServer);
        case ClientInfoRead::NoConnection:
            return name + " cannot be read: it has no <connection> with an <address>" + noServer;
    }
    return {};
}

void LoadClientSettings() {
    if (CXmlNode* root = GetClientInfoRoot()) ParseClientInfo(root);
    if (IsFileExist("etcinfo.txt", false)) ReadEtcInfo();
    // Only an empty list gets the default pictures; the root has to be parsed by now, as the
    // service type decides their number.
    if (g_loadingPictures.empty()) SetLoadingImageCount(0);
}

// Runs on the document root and again on a connection entry that is applied. Types and home page
// from the later element replace the earlier ones, switches add up and pictures are appended.
void ParseClientInfo(CXmlNode* element) {
    if (!element) return;
    ParseNamedType(element, "servicetype", kServiceTypes, g_serviceSettings.serviceType,
                   "ServiceType Error !!", "No ServiceType !!");
    ParseNamedType(element, "servertype", kServerTypes, g_serviceSettings.serverType, "ServerType Error !!",
                   "No ServerType !!");
    SetIfPresent(element, "hideaccountlist", g_clientInfoValues.hideAccountList);
    SetIfPresent(element, "passwordencrypt", g_clientInfoValues.passwordEncrypt);
    // The second switch implies the first.
    if (element->FindChild("passwordencrypt2"))
        g_clientInfoValues.passwordEncrypt = g_clientInfoValues.passwordEncrypt2 = true;
    SetIfPresent(element, "extendedslot", g_clientInfoValues.extendedSlot);
    SetIfPresent(element, "readfolder", g_fileSearchOrder.readFolder);
    if (CXmlNode* loading = element->FindChild("loading")) {
        for (CXmlNode* image = loading->FindChild("image"); image; image = image->FindNextSibling("image"))
            g_loadingPictures.push_back(FormatStr("유저인터페이스\\%s", image->GetText().c_str()));
    }
    // Longer text is cut to its first 255 bytes.
    if (CXmlNode* page = element->FindChild("viewhomepage"))
        g_clientInfoValues.viewHomePage = page->GetText().substr(0, kViewHomePageMax);
    g_readerState.parsedOnce = true;
}

// Appends the numbered pictures that exist: a count of 4 tries loading00.jpg to loading03.jpg and
// leaves out those not found. A count of 0 takes the number from the service type, and a negative
// one adds none.
void SetLoadingImageCount(int count) {
    if (count == 0) {
        switch (g_serviceSettings.serviceType) {
            case 0: count = 7; break;
            case 1: count = 12; break;
            case 3: count = 4; break;
            case 5: count = 8; break;
            case 6: count = 9; break;
            case 7: count = 6; break;
            default: count = 1; break;
        }
    }
    for (int i = 0; i < count; ++i) {
        std::string name = FormatStr("유저인터페이스\\loading%02d.jpg", i);
        if (CResourceCache::GetInstance().IsExist(name.c_str())) g_loadingPictures.push_back(std::move(name));
    }
}

CXmlNode* GetClientInfoRoot() { return g_clientInfoDocument.FindChild("clientinfo"); }

const std::string& LoadLicenceText() {
    if (g_readerState.licenceRead) return g_readerState.licenceText;
    // Set before the file is opened, so a failure is remembered too and the fallback text stays
    // until ResetClientInfo. LoadClientInfo has to come first, as it sets the file name.
    g_readerState.licenceRead = true;
    CFile file;
    if (file.Open(g_clientInfoValues.licenceFileName))
        g_readerState.licenceText.assign(reinterpret_cast<const char*>(file.GetBuffer()), file.GetLength());
    else
        g_readerState.licenceText = "No EULA text file. (licence.txt)";
    return g_readerState.licenceText;
}

void BuildClientInfoObjects() {
    g_clientInfoValuesObject.Construct();
    g_readerStateObject.Construct();
    g_clientInfoDocumentObject.Construct();
    g_adminAidsObject.Construct();
    g_yellowAidsObject.Construct();
    g_loadingPicturesObject.Construct();
}

// Undoes BuildClientInfoObjects in reverse order; the references to these objects must not be used
// afterwards.
void DestroyClientInfoObjects() {
    g_loadingPicturesObject.Destroy();
    g_yellowAidsObject.Destroy();
    g_adminAidsObject.Destroy();
    g_clientInfoDocumentObject.Destroy();
    g_readerStateObject.Destroy();
    g_clientInfoValuesObject.Destroy();
}

void ResetClientInfo() {
    g_clientInfoDocument.Clear();
    // Clearing parsedOnce brings the missing-type boxes back for the next parse, and clearing
    // licenceRead makes the licence be read again.
    g_readerState.parsedOnce = g_readerState.licenceRead = false;
    g_readerState.licenceText.clear();
    g_serviceSettings.serviceType = g_serviceSettings.serverType = 0;
    g_clientInfoValues.hideAccountList = g_clientInfoValues.passwordEncrypt =
        g_clientInfoValues.passwordEncrypt2 = g_clientInfoValues.extendedSlot = g_fileSearchOrder.readFolder =
            false;
    g_loadingPictures.clear();
    g_clientInfoValues.viewHomePage.clear();
    ResetConnectionInfo();
}
