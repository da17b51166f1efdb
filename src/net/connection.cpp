// Least stand-in for the connection.
#include "net/connection.h"

bool InitWinsock() { return true; }
void CloseWinsock() {}

CQelConnection* GetConnection() {
    static CQelConnection connection;
    return &connection;
}
