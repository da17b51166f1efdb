// CUnbuiltRes: the registration of a resource kind whose reader is not built yet.
#pragma once
#include "res/res.h"

// Least stand-in until the reader of its kind is built: loads nothing, and quietly, as the
// file it was asked for may well exist.
class CUnbuiltRes : public CRes {
public:
    CRes* Clone() override { return new CUnbuiltRes; }
    bool Load(const char*) override { return false; }
    void OnLoadError(const char*) override {}
};
