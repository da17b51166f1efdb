// The client information: what the client-information XML file and "etcinfo.txt" decide
// (service and server type, language, connection entries, loading pictures, switches).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/service_settings.h"

class CXmlNode;


// Switches of the file; they are only ever set.
extern bool g_hideAccountList;
extern bool g_passwordEncrypt;
extern bool g_passwordEncrypt2;
extern bool g_extendedSlot;

// The chosen connection entry.
extern std::string g_accountAddress;
extern std::string g_accountPort;
extern int g_version;
extern std::string g_registrationWeb;
extern std::vector<uint32_t>& g_adminAids;   // sorted
extern std::vector<uint32_t>& g_yellowAids;  // sorted

extern std::vector<std::string>& g_loadingPictures;
extern std::string g_viewHomePage;  // the page opened when the main window goes; empty for none
extern std::string g_licenceFileName;
extern std::string g_regPath;           // the program's registry key under HKEY_LOCAL_MACHINE
extern std::string g_setupRegPath;      // the setup tool's registry key
extern std::string g_companionProgram;  // the companion program's file name
extern std::string g_companionNewCopy;  // the name of its new copy
extern const char* const kProductName;
extern int g_loginBackground;  // which of the four login backgrounds

// How the actor-name balloons measure and draw names.
extern int g_nameBalloonFontHeight;
extern bool g_nameBalloonLayout;
extern bool g_nameBalloonBold;

constexpr size_t kViewHomePageMax = 255;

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

// The document and the account-id and loading-picture lists, built and destroyed by the
// static-object list.
void BuildClientInfoObjects();
void DestroyClientInfoObjects();
