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

// Reads the file and settles the values; false when no archive and no data folder holds the file,
// which leaves the defaults and no server to connect to.
bool LoadClientInfo(const char* fileName);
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
