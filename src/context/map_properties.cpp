// The map information script and the current map's properties.
#include <cstring>
#include <iterator>
#include <string>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/map_properties.h"
#include "context/map_property_mgr.h"
#include "core/error_box.h"
#include "core/file.h"
#include "core/service_settings.h"
#include "core/text_utils.h"

namespace {

constexpr int kMapInfoColumns = 27;
constexpr int kMapInfoRows = 30;
constexpr size_t kMapInfoTokenBytes = 15;

// The map-property packet's flag word: the property id of each bit, from bit 0.
constexpr int32_t kMapPropertyFlagIds[] = {7, 8, 9, 15, 16, 17, 18, 19, 20, 40, 41};

// Reads values into rows of 27 columns, counting values rather than lines. The script is written
// with CR LF line ends: a CR goes with the byte after it, and a bare LF belongs to its token.
class MapInfoScanner {
public:
    MapInfoScanner(const uint8_t* bytes, size_t size) : m_bytes(bytes), m_size(size) {}

    void Run(CMapPropertyMgr& properties) {
        // the last byte never starts a token, so every two-byte look below stays inside
        while (m_row < kMapInfoRows && m_pos + 1 < m_size) {
            const uint8_t c = m_bytes[m_pos];
            if (c == '/') {
                if (!SkipSlash()) return;
            } else if (c == ' ' || c == '\t') {
                ++m_pos;
            } else if (c == '\r') {
                SkipCr();
            } else {
                properties.SetProperty(m_row, m_column, ParseIntText(ReadToken()));
                if (++m_column == kMapInfoColumns) {
                    m_column = 0;
                    ++m_row;
                }
            }
        }
    }

private:
    // False when a block comment runs to the end: the reading stops there.
    bool SkipSlash() {
        const uint8_t next = m_bytes[m_pos + 1];
        if (next == '/') {
            const void* lineFeed = std::memchr(m_bytes + m_pos, '\n', m_size - m_pos);
            m_pos =
                lineFeed ? static_cast<size_t>(static_cast<const uint8_t*>(lineFeed) - m_bytes) + 1 : m_size;
        } else if (next == '*') {
            size_t i = m_pos + 2;
            while (i + 1 < m_size && !(m_bytes[i] == '*' && m_bytes[i + 1] == '/')) ++i;
            if (i + 1 >= m_size) return false;
            m_pos = i + 1;  // the closing '/' comes round again as a lone '/'
        } else {
            ++m_pos;
        }
        return true;
    }

    // A CR as the last byte has no byte after it to take.
    void SkipCr() { m_pos = m_pos + 2 < m_size ? m_pos + 2 : m_size; }

    std::string ReadToken() {
        std::string token;
        while (m_pos < m_size) {
            const uint8_t c = m_bytes[m_pos];
            if (c == ' ' || c == '\t') {
                ++m_pos;
                break;
            }
            if (c == '\r') {
                SkipCr();
                break;
            }
            if (token.size() < kMapInfoTokenBytes) token.push_back(static_cast<char>(c));
            ++m_pos;
        }
        return token;
    }

    const uint8_t* m_bytes;
    size_t m_size;
    size_t m_pos = 0;
    int m_row = 0;
    int m_column = 0;
};

}  // namespace

void CMapProperties::LoadMapInfoTable() {
    CMapPropertyMgr* properties = CMapPropertyMgr::GetInstance();
    CFile file;
    if (!file.Open("MapInfoTable.scp")) {
        if (g_serviceSettings.serviceType == 0)
            ShowErrorBox("Load MapInfoTable Failed!");
        else if (properties)
            properties->Clear();
        return;
    }
    if (properties) MapInfoScanner(file.GetBuffer(), file.GetLength()).Run(*properties);
}

int CMapProperties::GetCurrentMapProperty(int id) const {
    const CMapPropertyMgr* properties = CMapPropertyMgr::GetInstance();
    return properties ? properties->GetProperty(m_mapType, id) : 0;
}

void CMapProperties::ApplyMapPropertyFlags(int mapType, uint32_t flags) {
    if (CMapPropertyMgr* properties = CMapPropertyMgr::GetInstance()) {
        for (size_t bit = 0; bit < std::size(kMapPropertyFlagIds); ++bit)
            properties->SetProperty(mapType, kMapPropertyFlagIds[bit], (flags >> bit) & 1);
    }
    m_mapType = mapType;
    g_clientContext.GameOptionFlags().m_isMinEffect = GetMinEffectProperty() != 0;
    m_mapRuleFlags[0] = GetNonPartyTargetFlagProperty() != 0;
    m_mapRuleFlags[1] = GetRankCounterProperty() != 0;
    m_mapRuleFlags[2] = GetNoPartyCreationProperty() != 0;
}
