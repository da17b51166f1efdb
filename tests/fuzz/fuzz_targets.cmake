# Fuzz targets: one file per reader under tests/fuzz/. The normal build links each with the replay
# driver and runs it from CTest over its seeds and a short mutation budget; the QN_FUZZ build
# (clang++, `make fuzz`) links libFuzzer instead. Both refuse a single allocation over 512 MB, so a
# small input that claims gigabytes fails here too.
set(QN_FUZZ_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz)
set(QN_FUZZ_SEEDS ${CMAKE_BINARY_DIR}/fuzz_seeds)

add_library(qn_fuzz_support STATIC ${QN_FUZZ_DIR}/fuzz_support.cpp)
target_include_directories(qn_fuzz_support PUBLIC ${QN_FUZZ_DIR})
target_link_libraries(qn_fuzz_support PUBLIC qn_client)
# The replay driver (with main) is compiled once and linked into every target of the normal build.
if(NOT QN_FUZZ)
  add_library(qn_fuzz_replay STATIC ${QN_FUZZ_DIR}/replay_main.cpp)
  target_link_libraries(qn_fuzz_replay PUBLIC qn_fuzz_support)
endif()

# The seeds are written by our own writers at build time, so no binary input is kept in the tree.
add_custom_command(OUTPUT ${QN_FUZZ_SEEDS}/.written
  COMMAND fuzz_corpus ${QN_FUZZ_SEEDS}
  COMMAND ${CMAKE_COMMAND} -E touch ${QN_FUZZ_SEEDS}/.written
  DEPENDS fuzz_corpus
  COMMENT "Writing the fuzz seed corpora")
add_custom_target(fuzz_seeds ALL DEPENDS ${QN_FUZZ_SEEDS}/.written)
add_custom_target(fuzz_all DEPENDS fuzz_seeds)
add_dependencies(test_programs fuzz_seeds)

file(GLOB QN_FUZZ_SOURCES CONFIGURE_DEPENDS ${QN_FUZZ_DIR}/*.cpp)
list(FILTER QN_FUZZ_SOURCES EXCLUDE REGEX "/(replay_main|fuzz_support)\\.cpp$")
foreach(src ${QN_FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  if(QN_FUZZ)
    add_executable(fuzz_${name} ${src})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(fuzz_${name} ${src})
    target_link_libraries(fuzz_${name} PRIVATE qn_fuzz_replay)
    add_dependencies(test_programs fuzz_${name})
    add_test(NAME fuzz_${name}
      COMMAND fuzz_${name} ${QN_FUZZ_SEEDS}/${name} ${QN_FUZZ_DIR}/regressions/${name})
    set_tests_properties(fuzz_${name} PROPERTIES
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;UBSAN_OPTIONS=print_stacktrace=1;ASAN_OPTIONS=max_allocation_size_mb=512;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/testhome/fuzz_${name}")
  endif()
  target_link_libraries(fuzz_${name} PRIVATE qn_fuzz_support)
  add_dependencies(fuzz_all fuzz_${name})
endforeach()
