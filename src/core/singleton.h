// The CreateInstance / DestroyInstance pattern of the client's singletons.
#pragma once
#include <new>

// T derives from CSingleton<T>; its constructor may report failure through ConstructedOk().
template <class T>
class CSingleton {
public:
    // False when the instance exists already, cannot be allocated or its constructor reported
    // failure.
    static bool CreateInstance() {
        if (s_instance) return false;
        s_instance = new (std::nothrow) T();
        if (!s_instance) return false;
        if (s_instance->ConstructedOk()) return true;
        delete s_instance;
        s_instance = nullptr;
        return false;
    }
    static void DestroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }
    static T* GetInstance() { return s_instance; }

protected:
    CSingleton() = default;
    ~CSingleton() = default;
    bool ConstructedOk() const { return true; }

private:
    inline static T* s_instance = nullptr;
};
