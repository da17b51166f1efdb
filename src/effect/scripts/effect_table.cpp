// The launcher's table: every script file's rows joined, one row an id.
#include <stdexcept>

#include "effect/scripts/effect_durations.h"
#include "effect/scripts/effect_file_rows.h"
#include "effect/scripts/effect_rows.h"

// Joins the rows of the listed script files into one array of pointers indexed by id, which
// lookups then read directly. Addresses are stored and not copies, so the rows must live as long
// as the table. EffectScriptTable builds it on first use, and FindEffectRow and EffectDuration
// read from that single instance.
EffectTable::EffectTable(std::initializer_list<EffectRows> files) {
    for (EffectRows rows : files) {
        for (const EffectRow& row : rows) {
            // The range is tested first so that the slot is never read out of bounds; valid ids
            // run from 0 to 1060. A filled slot means another row already has the id.
            if (row.id < 0 || row.id >= kEffectIdCount || m_rows[size_t(row.id)])
                throw std::logic_error("effect row out of span or taken twice");
            // This needs the loop variable to be a reference, since the address of a copy would
            // dangle after the pass.
            m_rows[size_t(row.id)] = &row;
        }
    }
}

// A new script file has to be listed here, or its ids have no row. The static is built once, even
// if threads race to the first call, and a throw from the constructor leaves it unbuilt, so the
// next call tries again.
const EffectTable& EffectScriptTable() {
    // One file a line.
    // clang-format off
    static const EffectTable table{
        AfterImageScriptRows(),
        AmbientScatterScriptRows(),
        AmbientWeatherScriptRows(),
        BasicHitScriptRows(),
        BoltMissileScriptRows(),
        BurstScriptRows(),
        CasterGlowScriptRows(),
        CastingCirclesRows(),
        CirclePillarScriptRows(),
        CueClipScriptRows(),
        CuedLauncherScriptRows(),
        EffectClipsRows(),
        FlyingSpriteScriptRows(),
        FrameCountRows(),
        FrostEarthScriptRows(),
        GlowLayerScriptRows(),
        GlowMoteScriptRows(),
        GlowSprayScriptRows(),
        GroundFlashScriptRows(),
        GroundPictureScriptRows(),
        GuardStrikeScriptRows(),
        HighIdLauncherScriptRows(),
        HighIdOperationsRows(),
        HighIdOwnerScriptRows(),
        IllusionClipScriptRows(),
        LaunchSequenceScriptRows(),
        LaunchSetScriptRows(),
        LayeredHaloScriptRows(),
        LightMoteScriptRows(),
        LightPillarScriptRows(),
        LinkWallScriptRows(),
        MidRangeScriptRows(),
        NoteBeamScriptRows(),
        OrbitPortalScriptRows(),
        OwnerMarkerScriptRows(),
        OwnerModifierScriptRows(),
        OwnerPulseScriptRows(),
        OwnerTintScriptRows(),
        PaneCrossScriptRows(),
        ParticleSpriteScriptRows(),
        RayLightningScriptRows(),
        RingGroundRows(),
        RingScriptRows(),
        RingSetScriptRows(),
        SkillHitScriptRows(),
        SlashSparkScriptRows(),
        SoundedClipsRows(),
        SparkPuffScriptRows(),
        SpellLaunchScriptRows(),
        SpiralSpokeScriptRows(),
        SpriteCardRows(),
        SpriteCardScriptRows(),
        StackedRingScriptRows(),
        StatusIconColumnRows(),
        StrikeCueScriptRows(),
        TargetTrailScriptRows(),
        ThrownObjectRows(),
        ThrownObjectScriptRows(),
        ThrownSpriteScriptRows(),
        TintedOwnerScriptRows(),
        WaterColumnScriptRows(),
    };
    // clang-format on
    return table;
}

int32_t EffectDuration(int32_t effectId) {
    const EffectRow* row = FindEffectRow(effectId);
    return row ? row->duration : 0;
}
