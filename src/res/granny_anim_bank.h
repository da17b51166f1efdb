// The animation bank: one process-wide table of skeletal animations by model number and motion,
// loaded from their own ".gr2" files on first use and shared by every model of that number.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/static_object.h"
#include "platform/skeletal.h"

struct GrannyMeshSet;

// Motions: 0 stand, 1 move, 2 attack, 3 dead, 4 damage.
class CGrannyAnimBank {
public:
    static constexpr int kModelNumbers = 100, kMotions = 20;

    CGrannyAnimBank();
    ~CGrannyAnimBank();
    CGrannyAnimBank(const CGrannyAnimBank&) = delete;
    CGrannyAnimBank& operator=(const CGrannyAnimBank&) = delete;

    const platform::GrannyAnimation* GetAnimation(int modelNumber, int motion);
    bool Load(const char* path, int modelNumber, int motion);
    void Release();

private:
    struct FileDeleter {
        void operator()(platform::GrannyFile* file) const { platform::GrannyFreeFile(file); }
    };
    using FilePtr = std::unique_ptr<platform::GrannyFile, FileDeleter>;

    static FilePtr ReadFile(const std::string& path, bool& opened);
    const platform::GrannyAnimation*& Entry(int modelNumber, int motion) {
        return m_animations[modelNumber * kMotions + motion];
    }

    std::vector<const platform::GrannyAnimation*> m_animations;
    FilePtr m_file;
    std::unique_ptr<GrannyMeshSet> m_meshes;
    int32_t m_boneCapacity = 0;
    platform::GrannyLocalPose* m_localPose = nullptr;
    std::string m_path;
    std::vector<FilePtr> m_animationFiles;  // the files whose animations the table holds
};

// Built and destroyed by the static-object list.
extern CStaticObject<CGrannyAnimBank> g_grannyAnimBankObject;
extern CGrannyAnimBank& g_grannyAnimBank;
