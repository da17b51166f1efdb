// The resource kinds by extension, in the order that fixes their type indices.
#include "res/resource_types.h"

#include <memory>

#include "res/action_res.h"
#include "res/altitude_res.h"
#include "res/anim_model_res.h"
#include "res/bitmap_res.h"
#include "res/effect_anim_res.h"
#include "res/emblem_res.h"
#include "res/granny_model_res.h"
#include "res/ground_res.h"
#include "res/imf_res.h"
#include "res/model_res.h"
#include "res/palette_res.h"
#include "res/resource_cache.h"
#include "res/rma_res.h"
#include "res/sprite_res.h"
#include "res/wave.h"
#include "res/world_res.h"

namespace {

// Gives the resource cache one prototype object per file extension, each paired with a folder.
// RegisterResourceTypes fetches the single cache instance and calls Register for each extension;
// Register default-constructs the named reader class and hands ownership of it to the cache. The
// calls run from top to bottom and their order sets the type indices, so a line inserted in the
// middle shifts the index of every kind after it.
template <typename Res>
void Register(CResourceCache& cache, const char* extension, const char* folder) {
    cache.RegisterType(extension, folder, std::make_unique<Res>());
}

}  // namespace

void RegisterResourceTypes() {
    CResourceCache& cache = CResourceCache::GetInstance();
    Register<CActRes>(cache, "act", "sprite\\");
    Register<CRmaRes>(cache, "rma", "model\\");
    Register<C3dAttr>(cache, "gat", "");
    // One reader class serves three extensions, but each call makes its own prototype, so bmp, tga
    // and jpg take three places in the order.
    Register<CBitmapRes>(cache, "bmp", "texture\\");
    Register<CBitmapRes>(cache, "tga", "texture\\");
    Register<CBitmapRes>(cache, "jpg", "texture\\");
    Register<CEmblemRes>(cache, "ebm", "..\\_tmpEmblem\\");
    Register<CEZeffectRes>(cache, "str", "texture\\effect\\");
    Register<CGndRes>(cache, "gnd", "");
    Register<CImfRes>(cache, "imf", "imf\\");
    Register<C3dModelRes>(cache, "rsm", "model\\");
    Register<C3dAnimModelRes>(cache, "rsx", "model\\");
    Register<C3dGrannyModelRes>(cache, "gr2", "model\\3dmob\\");
    Register<CPaletteRes>(cache, "pal", "palette\\");
    Register<CSprRes>(cache, "spr", "sprite\\");
    Register<CWave>(cache, "wav", "wav\\");
    Register<C3dWorldRes>(cache, "rsw", "");
}
