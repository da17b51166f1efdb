// The client information: what the client-information XML file and "etcinfo.txt" decide
// (service and server type, language, connection entries, loading pictures, switches).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/service_settings.h"
#include "core/static_object.h"

class CXmlNode;

struct ClientInfoValues {
    // Switches of the file; they are only ever set.
    bool hideAccountList = false;
    bool passwordEncrypt = false;
    bool passwordEncrypt2 = false;
    bool extendedSlot = false;

    // The chosen connection entry.
    std::string accountAddress;
    std::string accountPort;
    int version = 0;
    std::string registrationWeb;

    std::string viewHomePage;  // the page opened when the main window goes; empty for none
    std::string licenceFileName;
    std::string regPath = "Software\\Solvane Soft\\Quarnell";  // the program's key under HKEY_LOCAL_MACHINE
    std::string setupRegPath = "Software\\Solvane Soft\\Quarnell Setup";  // the setup tool's key
    std::string companionProgram;                                         // the companion program's file name
    std::string companionNewCopy;                                         // the name of its new copy
    int loginBackground = 0;  // which of the four login backgrounds

    // How the actor-name balloons measure and draw names.
    int nameBalloonFontHeight = 12;
    bool nameBalloonLayout = false;
    bool nameBalloonBold = false;
};

// Built with the lists below by BuildClientInfoObjects.
extern CStaticObject<ClientInfoValues> g_clientInfoValuesObject;
extern ClientInfoValues& g_clientInfoValues;
extern std::vector<uint32_t>& g_adminAids;   // sorted
extern std::vector<uint32_t>& g_yellowAids;  // sorted
extern std::vector<std::string>& g_loadingPictures;
extern const char* const kProductName;

constexpr size_t kViewHomePageMax = 255;

// What reading the client-information file found; all but Read leave no server, or only some, to
// connect to.
enum class ClientInfoRead {
    Read,
    Missing,       // no archive and no data folder holds it: the defaults stay
    NotXml,        // no element in it
    CutShort,      // it ends inside an element
    NoConnection,  // no "connection" names an address
};
// Reads the file and settles the values.
ClientInfoRead LoadClientInfo(const char* fileName);
// What the player is told of a read that was not whole: the file by its data name, and why.
std::string DescribeClientInfoRead(const std::string& fileName, ClientInfoRead read);
// A server entry the player can connect to: the "connection" or one of its "subconnection"s names an
// address. A file cut short leaves its last entry without one.
bool HasServerAddress(const CXmlNode& connection);
void LoadClientSettings();
void ParseClientInfo(CXmlNode* element);
void SelectConnection(int n);
void SelectSubConnection(int n, int m);
void ApplyServiceConnection();
void SetDefaultServerAddress();
void SelectLanguage();
void SetLoadingImageCount(int count);
CXmlNode* GetClientInfoRoot();
const std::string& LoadLicenceText();
bool IsAdminAid(uint32_t aid);
bool IsYellowAid(uint32_t aid);
void SetServiceFeatureFlags(int flag1, int flag2);
int IsServiceListedId(uint32_t aid);

// Back to the values the program starts with, the document emptied (a fresh start for tests).
void ResetClientInfo();

// The values above, the document and the account-id and loading-picture lists, built and
// destroyed by the static-object list.
void BuildClientInfoObjects();
void DestroyClientInfoObjects();
