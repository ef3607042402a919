# The environment every test runs in: a private HOME, config and runtime folder
# (and the offscreen platform for widget tests), so that no test ever reads or
# writes a real user's settings, and a time-out. Included before any folder
# adds a test.

# A hang guard, far above any test's normal time. The sanitizers slow the
# pathological cases (millions of cells or pieces) several times over, and on a
# busy machine such a case took most of the plain guard.
if(QORVEX_SANITIZE)
  set(QORVEX_TEST_TIMEOUT 1200)   # seconds
else()
  set(QORVEX_TEST_TIMEOUT 300)    # seconds; a Qt test program takes its time to start
endif()

# In the sanitizer build: any report fails the test, leaks included, with its
# stack. Some tests preload a small library that stands in for a system call
# (tests/cli/unnamed_files_off.cpp); it comes ahead of the sanitizer's runtime,
# which would otherwise refuse to start. The programs the tests start inherit
# all of it.
set(QORVEX_SANITIZER_ENVIRONMENT
  ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)

# Sets OUT to the environment of the test or test program NAME, made in the
# current binary folder: HOME=...;XDG_CONFIG_HOME=...;XDG_RUNTIME_DIR=...
function(qorvex_test_environment name out)
  cmake_parse_arguments(T "QT" "" "" ${ARGN})
  set(home ${CMAKE_CURRENT_BINARY_DIR}/home/${name})
  file(MAKE_DIRECTORY ${home}/.config ${home}/run)
  # The runtime folder must be the user's alone, or Qt warns and ignores it.
  file(CHMOD ${home}/run DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(env HOME=${home} XDG_CONFIG_HOME=${home}/.config XDG_RUNTIME_DIR=${home}/run)
  if(T_QT)
    list(APPEND env QT_QPA_PLATFORM=offscreen)
  endif()
  if(QORVEX_SANITIZE)
    list(APPEND env ${QORVEX_SANITIZER_ENVIRONMENT})
  endif()
  set(${out} "${env}" PARENT_SCOPE)
endfunction()

# Gives the tests NAMES, made with add_test in the current folder, each its
# own environment, and the time-out unless it has one.
function(qorvex_isolate_tests)
  foreach(test ${ARGN})
    qorvex_test_environment(${test} env)
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${env}")
    get_test_property(${test} TIMEOUT timeout)
    if(NOT timeout)
      set_tests_properties(${test} PROPERTIES TIMEOUT ${QORVEX_TEST_TIMEOUT})
    endif()
  endforeach()
endfunction()
