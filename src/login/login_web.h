// The login's address texts, web pages and log datagram.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The first adapter's hardware address as "%02X-%02X-%02X-%02X-%02X-%02X"; "11-22-33-44-55-66"
// when there is none.
std::string GetMacAddressText();
// The first IPv4 address of the host name as dotted text; "111.111.111.111" when it does not resolve.
std::string GetLocalAddressText();
// Opens the current service's web page (nothing on service type 2).
void OpenServiceWebPage();
// The pages opened after the third wrong password and after a password-change refusal.
void OpenWrongPasswordPage();
void OpenPasswordChangePage();
// One UDP datagram to the host name's first address; false when nothing was sent.
bool SendUdpDatagram(const char* hostName, uint16_t port, const void* data, int length);
// The account id and the login mode's log text to the log host; 0 when there was nothing to send or no
// log host is set.
int SendLoginLogUdp();
// A time-based text of hexadecimal digits, terminated at length - 1 (a length of 0 means 4).
void MakeTimeHexText(char* buffer, size_t length);
// Builds and sends the adapter-address login.
void SendMacLogin();
