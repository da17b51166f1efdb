// A small reader for the client's own XML files: element names, nesting and element texts.
#pragma once
#include <memory>
#include <string>
#include <string_view>

// One element. Names and positions point into the owning document's buffer.
class CXmlNode {
public:
    explicit CXmlNode(std::string_view name);
    virtual ~CXmlNode();
    CXmlNode(const CXmlNode&) = delete;
    CXmlNode& operator=(const CXmlNode&) = delete;

    std::string_view GetName() const { return m_name; }
    // Names compare byte for byte, case-sensitively; null when there is none.
    CXmlNode* FindChild(std::string_view name) const;
    CXmlNode* FindNextSibling(std::string_view name) const;
    // The element's own text without its children's; computed once and cached.
    const std::string& GetText();

protected:
    bool HasChildren() const { return m_child != nullptr; }
    // Deletes the child chain (and everything under it) and unsets the range.
    void ClearChildren();
    // Builds the children of this node from [pos, limit); limit is the end of the document text.
    void ParseContent(const char* pos, const char* limit);

private:
    std::string_view m_name;
    const char* m_start = nullptr;  // the '<' of the start tag; null for a self-closing element
    const char* m_end = nullptr;    // just past the end tag's '>'
    std::string m_text;
    std::unique_ptr<CXmlNode> m_next;
    std::unique_ptr<CXmlNode> m_child;
};

// The root "XMLDocument" with the copy of the text that the tree points into.
class CXmlDocument : public CXmlNode {
public:
    CXmlDocument();

    // Parses [begin, end); true when at least one element was found at the top level.
    bool Parse(const char* begin, const char* end);
    bool Parse(std::string_view text) { return Parse(text.data(), text.data() + text.size()); }
    void Clear();

private:
    std::string m_buffer;
};
