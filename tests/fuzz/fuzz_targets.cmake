# Fuzz targets: one file per reader under tests/fuzz/. The normal build compiles them all into one
# program with the replay driver and runs each from CTest over its seeds and a short mutation
# budget; the QN_FUZZ build (clang++, `make fuzz`) links each with libFuzzer instead. Both refuse a
# single allocation over 512 MB, so a small input that claims gigabytes fails here too.
set(QN_FUZZ_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz)
set(QN_FUZZ_SEEDS ${CMAKE_BINARY_DIR}/fuzz_seeds)

add_library(qn_fuzz_support STATIC EXCLUDE_FROM_ALL ${QN_FUZZ_DIR}/fuzz_support.cpp
            ${QN_FUZZ_DIR}/fuzz_game_mode.cpp ${CMAKE_SOURCE_DIR}/tests/support/replay_memory.cpp)
target_include_directories(qn_fuzz_support PUBLIC ${QN_FUZZ_DIR} ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(qn_fuzz_support PUBLIC qn_client qn_writers)

# The seeds are written by our own writers at build time, so no binary input is kept in the tree.
if(QN_SYNTAX_ONLY)
  add_custom_target(fuzz_seeds)  # a build that makes no code runs nothing
else()
  add_custom_command(OUTPUT ${QN_FUZZ_SEEDS}/.written
    COMMAND fuzz_corpus ${QN_FUZZ_SEEDS}
    COMMAND ${CMAKE_COMMAND} -E touch ${QN_FUZZ_SEEDS}/.written
    DEPENDS fuzz_corpus
    COMMENT "Writing the fuzz seed corpora")
  add_custom_target(fuzz_seeds DEPENDS ${QN_FUZZ_SEEDS}/.written)
endif()
add_custom_target(fuzz_all DEPENDS fuzz_seeds)
add_dependencies(test_programs fuzz_seeds)

file(GLOB QN_FUZZ_SOURCES CONFIGURE_DEPENDS ${QN_FUZZ_DIR}/*.cpp)
# The replay driver and the support code (fuzz_*) are no targets; scripts/fuzz.sh lists them alike.
list(FILTER QN_FUZZ_SOURCES EXCLUDE REGEX "/(replay_main|fuzz_[a-z_]*)\\.cpp$")
if(QN_FUZZ)
  foreach(src ${QN_FUZZ_SOURCES})
    get_filename_component(name ${src} NAME_WE)
    add_executable(fuzz_${name} EXCLUDE_FROM_ALL ${src})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${name} PRIVATE qn_fuzz_support)
    add_dependencies(fuzz_all fuzz_${name})
  endforeach()
  # The parse-only clang pass of release-check parses the replay driver as well: nothing links there.
  if(QN_SYNTAX_ONLY)
    add_executable(fuzz_replay EXCLUDE_FROM_ALL ${QN_FUZZ_DIR}/replay_main.cpp)
    target_link_libraries(fuzz_replay PRIVATE qn_fuzz_support)
    add_dependencies(fuzz_all fuzz_replay)
  endif()
  return()
endif()

# The normal build: one file includes every target, each renamed to an entry of its own, and lists
# them for the replay driver; the headers they share are parsed once.
set(QN_FUZZ_ENTRIES "")
set(QN_FUZZ_TABLE "")
foreach(src ${QN_FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  string(APPEND QN_FUZZ_ENTRIES "#define LLVMFuzzerTestOneInput FuzzReplay_${name}\n"
                                "#include \"${src}\"\n#undef LLVMFuzzerTestOneInput\n")
  string(APPEND QN_FUZZ_TABLE "    {\"${name}\", FuzzReplay_${name}},\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/fuzz_replay_targets.cpp CONTENT
"// Written by the build from tests/fuzz/: every fuzz target under the name the replay driver runs.
#include \"fuzz_replay_targets.h\"
${QN_FUZZ_ENTRIES}
namespace {
const FuzzReplayTarget kFuzzReplayTable[] = {
${QN_FUZZ_TABLE}};
}  // namespace
const std::span<const FuzzReplayTarget> g_fuzzReplayTargets(kFuzzReplayTable);
" @ONLY)
add_executable(fuzz_replay EXCLUDE_FROM_ALL ${QN_FUZZ_DIR}/replay_main.cpp ${CMAKE_BINARY_DIR}/fuzz_replay_targets.cpp)
target_link_libraries(fuzz_replay PRIVATE qn_fuzz_support)
add_dependencies(fuzz_all fuzz_replay)
add_dependencies(test_programs fuzz_replay)
foreach(src ${QN_FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_test(NAME fuzz_${name} COMMAND fuzz_replay ${name} ${QN_FUZZ_SEEDS}/${name} ${QN_FUZZ_DIR}/regressions/${name})
  file(MAKE_DIRECTORY ${QN_TEST_WORK_DIR}/fuzz_${name})
  set_tests_properties(fuzz_${name} PROPERTIES
    WORKING_DIRECTORY ${QN_TEST_WORK_DIR}/fuzz_${name}
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;UBSAN_OPTIONS=print_stacktrace=1;ASAN_OPTIONS=max_allocation_size_mb=512;${QN_LSAN_OPTIONS};XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/testhome/fuzz_${name};XDG_STATE_HOME=${CMAKE_BINARY_DIR}/testhome/fuzz_${name}")
endforeach()
