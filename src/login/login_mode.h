// The login mode.
#pragma once
#include <memory>

#include "app/mode.h"

class CDCBitmap;

// Least stand-in until login is built: a frame loop that pumps messages, shows the product name on the
// backdrop and presents.
class CLoginMode : public CMode {
public:
    CLoginMode();
    ~CLoginMode() override;
    int Run() override;
    void OnInit(const char* mapName) override;
    void OnUpdate() override;

private:
    void PaintTitle();

    std::unique_ptr<CDCBitmap> m_title;
};
