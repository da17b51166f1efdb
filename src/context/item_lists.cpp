// The item lists of the player, the shops, storage and the cash shop.
#include "context/client_context.h"

// Least stand-ins until the item lists are built: there is nothing to empty yet.
void CClientContext::ClearItemLists() {}
void CClientContext::ClearCashCategoryLists() {}
