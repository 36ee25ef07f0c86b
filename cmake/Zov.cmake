# Helpers that keep every area's CMakeLists to a few lines: sources are found by
# globbing, so adding a file pair to a folder needs no edit here.

# The layers from the bottom up, and what each may include besides itself: a target
# sees only the folders of its own layer and those below, so that a wrong-way include
# fails to compile. scripts/check-includes checks the same table.
set(ZOV_LAYER_SEES_platform platform)
set(ZOV_LAYER_SEES_libs platform libs)
set(ZOV_LAYER_SEES_profiles platform libs profiles)
set(ZOV_LAYER_SEES_signin platform libs signin)
set(ZOV_LAYER_SEES_accounts platform libs profiles signin accounts)
set(ZOV_LAYER_SEES_family platform libs profiles signin accounts family)
set(ZOV_LAYER_SEES_game platform libs profiles signin accounts family game)

# zov_layer_view(OUT_VAR layer): a folder in the build tree holding a link to each
# source folder the layer may include, to be its include folder. A folder that is not
# a layer (app, bench, fuzz) gets the repository root.
function(zov_layer_view out layer)
  if(NOT DEFINED ZOV_LAYER_SEES_${layer})
    set(${out} ${CMAKE_SOURCE_DIR} PARENT_SCOPE)
    return()
  endif()
  set(view ${CMAKE_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${view})
  foreach(folder ${ZOV_LAYER_SEES_${layer}})
    if(NOT IS_SYMLINK ${view}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
    endif()
  endforeach()
  set(${out} ${view} PARENT_SCOPE)
endfunction()

# zov_library_view(OUT_VAR library): the include folder of one library of libs/:
# the engine layer and that library only. The libraries it links bring their own
# views, so a library sees just itself and what it links, in the order that
# libs/CMakeLists.txt adds them.
function(zov_library_view out library)
  set(view ${CMAKE_BINARY_DIR}/layers/lib-${library})
  file(MAKE_DIRECTORY ${view}/libs)
  if(NOT IS_SYMLINK ${view}/platform)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/platform ${view}/platform SYMBOLIC)
  endif()
  if(NOT IS_SYMLINK ${view}/libs/${library})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/libs/${library} ${view}/libs/${library} SYMBOLIC)
  endif()
  set(${out} ${view} PARENT_SCOPE)
endfunction()

# zov_library(NAME DIRS dir... [DEPS target...] [PRIVATE_DEPS target...])
# Every .cpp under the folders that is not a test (*_test.cpp) or a test double
# (under testing/) goes into the library.
function(zov_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  # A module under modules/ is a shared library of its own, opened at run time.
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$|_fuzz\\.cpp$|/testdata/|/modules/")
  # The layer is the top folder of the target's sources.
  list(GET ARG_DIRS 0 first_dir)
  string(REGEX MATCH "^[^/]+" layer "${first_dir}")
  if(layer STREQUAL "libs" AND first_dir MATCHES "^libs/([^/]+)")
    zov_library_view(view ${CMAKE_MATCH_1})
  else()
    zov_layer_view(view ${layer})
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${view})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# zov_tests(NAME DIR dir [DEPS target...])
# One GoogleTest binary per folder, from every *_test.cpp under it.
function(zov_tests name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  if(NOT ZOV_TESTS)
    return()
  endif()
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ARG_DIR}/*_test.cpp)
  if(NOT tests)
    return()
  endif()
  add_executable(${name} ${tests})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} platform_testing GTest::gtest_main GTest::gmock)
  set(test_env
    "SDL_VIDEODRIVER=offscreen"
    "SDL_AUDIODRIVER=dummy"
    "ZOVUDEDU_ASSETS=${ZOV_ASSETS_SOURCE_DIR}:${ZOV_ASSETS_BUILD_DIR}"
    "ZOVUDEDU_TESTDATA=${CMAKE_SOURCE_DIR}/${ARG_DIR}"
    "ZOVUDEDU_DATA_DIR=${CMAKE_BINARY_DIR}/testdata-home/${name}"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan.supp:print_suppressions=0"
    # The sanitizer's record of dynamic TLS can hold a bogus range in some test
    # binaries ("DTLS 13 at 0x...e3e-0x...1f40" with verbosity on), and
    # LeakSanitizer's tracer then crashes at exit ("Tracer caught signal 11")
    # after the tests passed; without the interception that record is not kept.
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_TIMEOUT 60)
  # gtest_discover_tests splits a list-valued property, so that only the first
  # variable would reach the tests: set the whole environment once they are known.
  set(env_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
  file(WRITE "${env_file}"
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${test_env}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${env_file}")
endfunction()
