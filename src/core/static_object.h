// Storage for a program-wide object that the static-object list builds and destroys explicitly.
#pragma once
#include <cassert>
#include <memory>

// Constant-initialised and empty, so it exists before any initialiser runs whatever the order of
// the translation units; the object inside lives from Construct to Destroy. A global reference
// bound to Object() keeps the usual g_name.Member() calls:
//     CStaticObject<CFoo> g_fooObject;
//     constinit CFoo& g_foo = g_fooObject.Object();
template <class T>
class CStaticObject {
public:
    constexpr CStaticObject() {}
    // The object is torn down by Destroy, in the list's order, never by the run time.
    ~CStaticObject() {}
    CStaticObject(const CStaticObject&) = delete;
    CStaticObject& operator=(const CStaticObject&) = delete;

    void Construct() {
        if (m_built) return;
        std::construct_at(&m_object);
        m_built = true;
    }
    void Destroy() {
        if (!m_built) return;
        m_built = false;
        std::destroy_at(&m_object);
    }
    bool IsBuilt() const { return m_built; }
    // Usable only between Construct and Destroy; the address is fixed from the start.
    constexpr T& Object() { return m_object; }
    T& Get() {
        assert(m_built);
        return m_object;
    }

private:
    union {
        T m_object;
    };
    bool m_built = false;
};
