// The XML reader. The tree is built without recursion and its nodes are freed together, so deep
// nesting or a long chain of siblings in a bad file cannot exhaust the stack.
#include "core/xml_reader.h"

#include <algorithm>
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

CXmlNode::CXmlNode(std::string_view name)
    : m_name(name.data()), m_nameLength(static_cast<uint32_t>(name.size())) {}

CXmlNode* CXmlNode::Child() const {
    if (!m_hasChild) return nullptr;
    if (m_isDocument) return const_cast<CXmlNode*>(static_cast<const CXmlDocument*>(this)->m_nodes.data());
    return const_cast<CXmlNode*>(this + 1);
}

CXmlNode* CXmlNode::Next() const { return m_next ? const_cast<CXmlNode*>(this + m_next) : nullptr; }

CXmlNode* CXmlNode::FindChild(std::string_view name) const {
    CXmlNode* first = Child();
    if (!first || first->GetName() == name) return first;
    return first->FindNextSibling(name);
}

CXmlNode* CXmlNode::FindNextSibling(std::string_view name) const {
    for (CXmlNode* n = Next(); n; n = n->Next())
        if (n->GetName() == name) return n;
    return nullptr;
}

std::string CXmlNode::GetText() const {
    std::string text;
    const char* start = Start();
    if (!start) return text;
    const char* end = End();
    const bool keepAmpersands = KeepsAmpersands(GetName());
    const CXmlNode* child = Child();
    const char* p = SkipPast(start, end, '>');
    while (p < end) {
        // A child with content is passed whole: its text is its own.
        while (child && (!child->Start() || child->Start() < p)) child = child->Next();
        if (child && child->Start() == p) {
            p = child->End();
            continue;
        }
        const char c = *p;
        if (c == '<') break;
        if (c == '&' && !keepAmpersands) {
            const char* semicolon = FindByte(p + 1, end, ';');
            text += DecodeEntity({p + 1, static_cast<size_t>(semicolon - p - 1)});
            p = semicolon == end ? end : semicolon + 1;
            continue;
        }
        if (c != '\r' && c != '\n') text += c;
        ++p;
    }
    return text;
}

void CXmlNode::ClearChildren() {
    m_hasChild = false;
    m_length = 0;
}

CXmlDocument::CXmlDocument() : CXmlNode("XMLDocument") { m_isDocument = true; }

bool CXmlDocument::Parse(const char* begin, const char* end) {
    if (HasChildren()) Clear();
    const size_t size = begin && end > begin ? static_cast<size_t>(end - begin) : 0;
    if (size >= UINT32_MAX) return false;
    m_buffer.assign(begin, size);
    ParseBuffer();
    return HasChildren();
}

void CXmlDocument::ParseBuffer() {
    const char* pos = m_buffer.data();
    const char* const limit = pos + m_buffer.size();
    // Every element takes a '<' and, but for one cut by the end, the '>' after it: room for that
    // many is set aside at once (pages never written to cost nothing).
    const size_t most = std::min<size_t>(std::count(pos, limit, '<'), std::count(pos, limit, '>') + 1);
    m_nodes.reserve(most);
    // The open elements by index, innermost last; kDocument is the document itself. While an
    // element is open it has no next sibling yet, so its m_next holds its last child + 1.
    constexpr uint32_t kDocument = UINT32_MAX;
    std::vector<uint32_t> open;
    open.reserve(most + 1);
    open.push_back(kDocument);
    uint32_t documentLast = 0;  // the document's last child + 1
    const auto node = [&](uint32_t index) -> CXmlNode& {
        return index == kDocument ? *this : m_nodes[index];
    };
    const auto close = [&](const char* end) {
        const uint32_t index = open.back();
        open.pop_back();
        if (index == kDocument) return;
        CXmlNode& n = m_nodes[index];
        n.m_next = 0;
        n.m_length = static_cast<uint32_t>(end - n.Start());
    };
    while (pos < limit && !open.empty()) {
        const uint32_t top = open.back();
        CXmlNode& parent = node(top);
        if (*pos == '&' && !KeepsAmpersands(parent.GetName())) {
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
            if (TagName(pos + 2, tagEnd) == parent.GetName()) close(after);
        } else if (kind != '?' && kind != '!') {
            const uint32_t added = static_cast<uint32_t>(m_nodes.size());
            m_nodes.emplace_back(TagName(pos + 1, tagEnd));  // within the reserve: nothing moves
            uint32_t& last = top == kDocument ? documentLast : parent.m_next;
            if (last == 0) {
                parent.m_hasChild = true;  // the first child comes right after its parent
            } else {
                m_nodes[last - 1].m_next = added - (last - 1);
            }
            last = added + 1;
            if (tagEnd == pos + 1 || tagEnd[-1] != '/') {
                m_nodes[added].m_length = 1;  // marks it open until it closes
                open.push_back(added);
            }
        }
        pos = after;
    }
    // Elements left open take in the rest of the document.
    m_whole = open.size() <= 1;
    while (!open.empty()) close(limit);
}

void CXmlDocument::Clear() {
    ClearChildren();
    std::vector<CXmlNode>().swap(m_nodes);
    std::string().swap(m_buffer);
    m_whole = true;
}
