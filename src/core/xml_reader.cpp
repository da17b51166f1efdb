// The XML reader. The tree is built and freed without recursion, so deep nesting or a long
// chain of siblings in a bad file cannot exhaust the stack.
#include "core/xml_reader.h"

#include <cstring>
#include <vector>

namespace {

// Its text holds web addresses whose '&' starts no entity.
bool KeepsAmpersands(std::string_view name) { return name == "registrationweb"; }

const char* FindByte(const char* pos, const char* limit, char c) {
    const void* hit = std::memchr(pos, c, static_cast<size_t>(limit - pos));
    return hit ? static_cast<const char*>(hit) : limit;
}

const char* SkipPast(const char* pos, const char* limit, char c) {
    const char* hit = FindByte(pos, limit, c);
    return hit == limit ? limit : hit + 1;
}

// A tag name ends at a space, tab, '/' or '>'; line breaks do not end it.
std::string_view TagName(const char* begin, const char* tagEnd) {
    const char* p = begin;
    while (p < tagEnd && *p != ' ' && *p != '\t' && *p != '/' && *p != '>') ++p;
    return {begin, static_cast<size_t>(p - begin)};
}

// Entities are known by their first letters alone; any other gives nothing.
std::string_view DecodeEntity(std::string_view body) {
    if (body.starts_with("lt")) return "<";
    if (body.starts_with("gt")) return ">";
    if (body.starts_with("amp")) return "&";
    return {};
}

}  // namespace

CXmlNode::CXmlNode(std::string_view name) : m_name(name) {}

CXmlNode::~CXmlNode() {
    if (!m_child && !m_next) return;
    // Unlinked one by one, so no destructor below this one has anything left to recurse into.
    std::vector<std::unique_ptr<CXmlNode>> pending;
    pending.push_back(std::move(m_child));
    pending.push_back(std::move(m_next));
    while (!pending.empty()) {
        std::unique_ptr<CXmlNode> node = std::move(pending.back());
        pending.pop_back();
        if (!node) continue;
        pending.push_back(std::move(node->m_child));
        pending.push_back(std::move(node->m_next));
    }
}

CXmlNode* CXmlNode::FindChild(std::string_view name) const {
    CXmlNode* first = m_child.get();
    if (!first || first->m_name == name) return first;
    return first->FindNextSibling(name);
}

CXmlNode* CXmlNode::FindNextSibling(std::string_view name) const {
    for (CXmlNode* n = m_next.get(); n; n = n->m_next.get())
        if (n->m_name == name) return n;
    return nullptr;
}

const std::string& CXmlNode::GetText() {
    if (!m_text.empty() || !m_start) return m_text;
    const bool keepAmpersands = KeepsAmpersands(m_name);
    const CXmlNode* child = m_child.get();
    const char* p = SkipPast(m_start, m_end, '>');
    while (p < m_end) {
        // A child with content is passed whole: its text is its own.
        while (child && (!child->m_start || child->m_start < p)) child = child->m_next.get();
        if (child && child->m_start == p) {
            p = child->m_end;
            continue;
        }
        const char c = *p;
        if (c == '<') break;
        if (c == '&' && !keepAmpersands) {
            const char* semicolon = FindByte(p + 1, m_end, ';');
            m_text += DecodeEntity({p + 1, static_cast<size_t>(semicolon - p - 1)});
            p = semicolon == m_end ? m_end : semicolon + 1;
            continue;
        }
        if (c != '\r' && c != '\n') m_text += c;
        ++p;
    }
    return m_text;
}

void CXmlNode::ClearChildren() {
    m_child.reset();
    m_start = nullptr;
    m_end = nullptr;
    m_text.clear();
}

void CXmlNode::ParseContent(const char* pos, const char* limit) {
    // The open elements, innermost last, each with its last child so appending stays cheap.
    struct Open {
        CXmlNode* node;
        CXmlNode* last;
    };
    std::vector<Open> open{{this, nullptr}};
    while (pos < limit && !open.empty()) {
        Open& top = open.back();
        if (*pos == '&' && !KeepsAmpersands(top.node->m_name)) {
            // No '<' between an '&' and its ';' is markup.
            pos = SkipPast(pos, limit, ';');
            continue;
        }
        if (*pos != '<') {
            ++pos;
            continue;
        }
        const char* tagEnd = FindByte(pos + 1, limit, '>');
        const char* after = tagEnd == limit ? limit : tagEnd + 1;
        const char kind = pos + 1 < limit ? pos[1] : '\0';
        if (kind == '/') {
            // Only the innermost open element can be closed; any other end tag is ignored.
            if (TagName(pos + 2, tagEnd) == top.node->m_name) {
                top.node->m_end = after;
                open.pop_back();
            }
        } else if (kind != '?' && kind != '!') {
            auto element = std::make_unique<CXmlNode>(TagName(pos + 1, tagEnd));
            CXmlNode* added = element.get();
            (top.last ? top.last->m_next : top.node->m_child) = std::move(element);
            top.last = added;
            if (tagEnd == pos + 1 || tagEnd[-1] != '/') {
                added->m_start = pos;
                open.push_back({added, nullptr});
            }
        }
        pos = after;
    }
    // Elements left open take in the rest of the document.
    for (const Open& o : open) o.node->m_end = limit;
}

CXmlDocument::CXmlDocument() : CXmlNode("XMLDocument") {}

bool CXmlDocument::Parse(const char* begin, const char* end) {
    if (HasChildren()) Clear();
    m_buffer.assign(begin && end > begin ? std::string_view(begin, static_cast<size_t>(end - begin))
                                         : std::string_view());
    ParseContent(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return HasChildren();
}

void CXmlDocument::Clear() {
    ClearChildren();
    std::string().swap(m_buffer);
}
