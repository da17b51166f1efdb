// The connection to the servers.
#pragma once

// Least stand-in until the connection is built: nothing connects.
class CConnection {
public:
    void Disconnect() {}
};

class CQelConnection : public CConnection {};

bool InitWinsock();
void CloseWinsock();
CQelConnection* GetConnection();
