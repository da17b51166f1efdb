// The animation bank: file names by model number and motion, loading on first use, release.
#include "res/granny_anim_bank.h"

#include "core/error_box.h"
#include "core/file.h"
#include "core/text_utils.h"
#include "res/granny_model_res.h"
#include "res/res_hooks.h"

using namespace platform;

// Serves animations from a table of 100 model numbers by 20 motions, filled on demand. When
// GetAnimation finds an empty entry it builds a path, checks that the file exists and calls Load,
// which stores a pointer in the table. That pointer leads into a file kept in m_animationFiles, so
// the file must live as long as the entry. The mesh set refers to m_file in the same way.
CStaticObject<CGrannyAnimBank> g_grannyAnimBankObject;
constinit CGrannyAnimBank& g_grannyAnimBank = g_grannyAnimBankObject.Object();

namespace {

constexpr int kUsedModelNumbers = 10, kUsedMotions = 5;
// The name-table entries that name each model number's own model file.
constexpr int kModelNameIds[kUsedModelNumbers] = {1288, 722, 1324, 1000, 1000, 1000, 1000, 1286, 1285, 1287};
// Indexed by motion, so the order must match the motion numbers.
constexpr const char* kMotionNames[kUsedMotions] = {"stand", "move", "attack", "dead", "damage"};
// Model number 1's animations are only those placed in the bank beforehand.
constexpr int kPreloadedOnly = 1;

}  // namespace

CGrannyAnimBank::CGrannyAnimBank() : m_animations(kModelNumbers * kMotions, nullptr) {}

CGrannyAnimBank::~CGrannyAnimBank() { Release(); }

const GrannyAnimation* CGrannyAnimBank::GetAnimation(int modelNumber, int motion) {
    if (modelNumber < 0 || modelNumber >= kModelNumbers || motion < 0 || motion >= kMotions) return nullptr;
    // Filled entries are served before the narrower limits below apply, so one placed at model
    // number 50 is still found.
    if (Entry(modelNumber, motion)) return Entry(modelNumber, motion);
    if (modelNumber >= kUsedModelNumbers || motion >= kUsedMotions) return nullptr;
    // Motion 0 comes from the model's own file; model number 3 with motion 2 gives
    // "model\3dmob_bone\3_attack.gr2".
    const std::string path =
        motion == 0 ? std::string("model\\3dmob\\") + GetResHooks().textTableEntry(kModelNameIds[modelNumber])
                    : FormatStr("model\\3dmob_bone\\%d_%s.gr2", modelNumber, kMotionNames[motion]);
    if (path.empty() || !IsFileExist(path, false)) return nullptr;
    if (modelNumber != kPreloadedOnly) Load(path.c_str(), modelNumber, motion);
    return Entry(modelNumber, motion);
}

CGrannyAnimBank::FilePtr CGrannyAnimBank::ReadFile(const std::string& path, bool& opened) {
    CFile file;
    opened = file.Open(path);
    return opened ? FilePtr(GrannyReadEntireFileFromMemory(file.GetLength(), file.GetBuffer())) : nullptr;
}

bool CGrannyAnimBank::Load(const char* path, int modelNumber, int motion) {
    if (!GrannyVersionsMatch_(2, 1, 0, 5)) {
        ShowErrorBox("doesn't match the .h file used during compilation");
        return false;
    }
    if (modelNumber < 0 || modelNumber >= kModelNumbers || motion < 0 || motion >= kMotions) return false;
    // BuildGrannyMeshSet only raises this value, so starting from zero sizes the pose for this
    // model alone.
    m_boneCapacity = 0;
    bool opened;
    FilePtr file = ReadFile(path, opened);
    if (!file) return false;
    const GrannyFileInfo* info = GrannyGetFileInfo(file.get());
    m_path = path;
    FreeGrannyFileSections(file.get());
    if (!info || info->Models.empty()) {
        ShowErrorBox("Unable to access file data .gr2");
        return false;
    }
    m_meshes.reset();  // it refers to the previous file's model, which goes next
    m_file = std::move(file);
    m_meshes = BuildGrannyMeshSet(info->Models[0], m_boneCapacity, nullptr);
    if (!info->Animations.empty()) {
        const std::string again = m_path.substr(0, m_path.find('.')) + ".gr2";
        // The next Load replaces m_file, so the table's animation must come from a second copy
        // that stays in m_animationFiles.
        FilePtr second = ReadFile(again, opened);
        const GrannyFileInfo* secondInfo = GrannyGetFileInfo(second.get());
        const bool single = secondInfo && secondInfo->Animations.size() == 1 && m_meshes->instance;
        if (!opened)
            ShowErrorBox("Cannot find File : " + again);
        else if (!single)
            ShowErrorBox("This sample only supports single-animation files");
        Entry(modelNumber, motion) = single ? secondInfo->Animations[0] : nullptr;
        if (!single) return false;
        m_animationFiles.push_back(std::move(second));
    }
    GrannyFreeLocalPose(m_localPose);
    m_localPose = GrannyNewLocalPose(m_boneCapacity);
    return true;
}

void CGrannyAnimBank::Release() {
    m_meshes.reset();
    // The entries are cleared before the files they point into are freed; later requests then load
    // again.
    std::fill(m_animations.begin(), m_animations.end(), nullptr);
    m_animationFiles.clear();
    GrannyFreeLocalPose(m_localPose);
    m_localPose = nullptr;
    m_file.reset();
}
