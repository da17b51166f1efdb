// The stage of the player-character tests: a game folder holding the layer files a test puts in it,
// numbered name tables ("b1_남" the male body of job 1, "_wp30" the name of weapon class 30), a
// script host with the functions the characters ask, and the item classes the weapon rules read.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "actor/player.h"
#include "support/actor_stage.h"
#include "support/fresh_state.h"
#include "support/game_folder.h"
#include "support/log_capture.h"
#include "support/recording_actor_host.h"

class CRes;
struct ActionFile;
struct SpriteFile;

// The name tables, scripts, items and path builder of the stage, on a fresh program state.
void SetUpPcWorld();

class PcTest : public testing_support::FreshStateTest, protected testing_support::GameFolder {
protected:
    void SetUp() override;
    void TearDown() override;

    // For each sprite path a builder gives: a small sprite there and its action beside it.
    void PutLayerFiles(std::initializer_list<std::string> sprPaths);
    static std::string ActOf(const std::string& sprPath);
    // The cached resource of a path, as a layer holding it holds it.
    static CRes* Res(const std::string& path);

    testing_support::RecordingActorHost m_host;
    testing_support::ActorClock m_clock;
    testing_support::MissingFileBoxes m_missing;
};

// The drawing stage with a game folder beside the demo data: layers are files a test writes.
class PcStage : public testing_support::ActorStage {
protected:
    void SetUp() override;
    // name without extension, under the sprite folder ("pc\\body").
    void PutLayer(const std::string& name, const ActionFile& action, const SpriteFile& sprite);

    testing_support::GameFolder m_folder;
};

// Runs a chunk in the client context's script host, made when missing.
void RunPcScript(const std::string& source);
