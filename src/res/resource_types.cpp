// The resource kinds by extension, in the order that fixes their type indices.
#include "res/resource_types.h"

#include <memory>

#include "res/resource_cache.h"
#include "res/unbuilt_res.h"
#include "res/wave.h"

namespace {

template <typename Res>
void Register(CResourceCache& cache, const char* extension, const char* folder) {
    cache.RegisterType(extension, folder, std::make_unique<Res>());
}

}  // namespace

void RegisterResourceTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    CResourceCache& cache = CResourceCache::GetInstance();
    Register<CUnbuiltRes>(cache, "act", "sprite\\");           // CActRes
    Register<CUnbuiltRes>(cache, "rma", "model\\");            // CRmaRes
    Register<CUnbuiltRes>(cache, "gat", "");                   // C3dAttr
    Register<CUnbuiltRes>(cache, "bmp", "texture\\");          // CBitmapRes
    Register<CUnbuiltRes>(cache, "tga", "texture\\");          // CBitmapRes
    Register<CUnbuiltRes>(cache, "jpg", "texture\\");          // CBitmapRes
    Register<CUnbuiltRes>(cache, "ebm", "..\\_tmpEmblem\\");   // CEmblemRes
    Register<CUnbuiltRes>(cache, "str", "texture\\effect\\");  // CEZeffectRes
    Register<CUnbuiltRes>(cache, "gnd", "");                   // CGndRes
    Register<CUnbuiltRes>(cache, "imf", "imf\\");              // CImfRes
    Register<CUnbuiltRes>(cache, "rsm", "model\\");            // C3dModelRes
    Register<CUnbuiltRes>(cache, "rsx", "model\\");            // C3dAnimModelRes
    Register<CUnbuiltRes>(cache, "gr2", "model\\3dmob\\");     // C3dGrannyModelRes
    Register<CUnbuiltRes>(cache, "pal", "palette\\");          // CPaletteRes
    Register<CUnbuiltRes>(cache, "spr", "sprite\\");           // CSprRes
    Register<CWave>(cache, "wav", "wav\\");
    Register<CUnbuiltRes>(cache, "rsw", "");  // C3dWorldRes
}
