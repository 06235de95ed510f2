# Profile-guided optimisation with GCC: branch layout and inlining follow a
# training run of the pass. A second tree under pgo-training builds the same
# sources instrumented, its pgo_train run writes the profile into pgo-profile,
# and then quorvex_core is compiled with it. -fprofile-prefix-path names each
# object's profile by its path inside its own tree, so the two trees agree.

# In the training tree: the instrumented build.
if(QUORVEX_PGO_GENERATE_DIR)
  set(generate_flags -fprofile-generate=${QUORVEX_PGO_GENERATE_DIR} -fprofile-update=single
                     -fprofile-prefix-path=${CMAKE_BINARY_DIR})
  target_compile_options(quorvex_core PUBLIC ${generate_flags})
  target_link_options(quorvex_core PUBLIC ${generate_flags})
  return()
endif()
if(NOT QUORVEX_PGO)
  return()
endif()

set(profile_dir ${CMAKE_BINARY_DIR}/pgo-profile)
set(profile_stamp ${profile_dir}/trained.stamp)
set(training_dir ${CMAKE_BINARY_DIR}/pgo-training)
set(trainer ${training_dir}/bench/pgo_train)
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)

# Only the trainer is built there; make shares the jobs of the make running it.
if(CMAKE_GENERATOR MATCHES "Makefiles")
  set(training_build $(MAKE) pgo_train)
else()
  set(training_build ${CMAKE_COMMAND} --build <BINARY_DIR> --target pgo_train)
endif()

# The same compiler and flags as here: the profile must fit the code compiled
# here. BUILD_ALWAYS lets the training tree's own build see a source edit.
include(ExternalProject)
ExternalProject_Add(pgo_training_build
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${training_dir}
  PREFIX ${training_dir}/external
  CMAKE_ARGS
    -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
    -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
    -DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}
    -DCMAKE_CXX_FLAGS_${build_type}=${CMAKE_CXX_FLAGS_${build_type}}
    -DQUORVEX_SANITIZE=${QUORVEX_SANITIZE}
    -DQUORVEX_PGO=OFF -DQUORVEX_TESTS=OFF -DQUORVEX_BENCH=ON
    -DQUORVEX_PGO_GENERATE_DIR=${profile_dir}
  LOG_CONFIGURE ON
  LOG_OUTPUT_ON_FAILURE ON
  BUILD_COMMAND ${training_build}
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${trainer}
  INSTALL_COMMAND "")

# Training on a generated input of 4 MiB and on the bundled files that GCC
# wrote. Old profiles go first: counts of a changed source must not meet the
# new code.
set(training_inputs ${PROJECT_SOURCE_DIR}/examples/hello.s)
file(GLOB compiler_seeds CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/corpus/convert/gcc-*.s)
set(seed_arguments)
foreach(seed IN LISTS compiler_seeds)
  list(APPEND seed_arguments --seed ${seed})
endforeach()
add_custom_command(OUTPUT ${profile_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${profile_dir}
  COMMAND ${trainer} 4 ${training_inputs} ${seed_arguments}
  COMMAND ${CMAKE_COMMAND} -E touch ${profile_stamp}
  DEPENDS ${trainer} ${training_inputs} ${compiler_seeds}
  COMMENT "Training run for the profile-guided build"
  VERBATIM)
add_custom_target(pgo_profile DEPENDS ${profile_stamp})
add_dependencies(pgo_profile pgo_training_build)
add_dependencies(quorvex_core pgo_profile)

# A new profile recompiles the whole library, so the result is that of a fresh
# build. Functions without counts are optimised as usual; a source edited while
# the build runs loses only its own counts, with a warning.
set_source_files_properties(${QUORVEX_SOURCES} PROPERTIES OBJECT_DEPENDS ${profile_stamp})
set(use_flags -fprofile-use=${profile_dir} -fprofile-partial-training -fprofile-prefix-path=${CMAKE_BINARY_DIR}
              -Wno-missing-profile -Wno-error=coverage-mismatch)
# Only the default mode's sources (and the shared ones outside src/modern) read
# the profile: the -f passes ran slower with it, 0.25 against 0.19 s on the
# benchmark's 64 MiB of ELF text.
set(profiled_sources ${QUORVEX_SOURCES})
list(FILTER profiled_sources EXCLUDE REGEX "/src/modern/")
set_source_files_properties(${profiled_sources} PROPERTIES COMPILE_OPTIONS "${use_flags}")
target_link_options(quorvex_core PUBLIC ${use_flags})
