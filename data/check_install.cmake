# Installs the build into a scratch DESTDIR and checks that a desktop finds
# everything: cmake -DBUILD=... -DSTAGE=... -P check_install.cmake
file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
file(GLOB module RELATIVE ${STAGE}/usr ${STAGE}/usr/lib/*/qorvex/Qorvex-window.so ${STAGE}/usr/lib/qorvex/Qorvex-window.so)
if(NOT module)
  message(FATAL_ERROR "not installed: the window module Qorvex-window.so")
endif()
foreach(file bin/Qorvex bin/qorvex share/bash-completion/completions/Qorvex
             share/bash-completion/completions/qorvex ${module} share/doc/qorvex/Qorvex.html share/man/man1/Qorvex.1.gz
             share/man/man1/qorvex.1.gz
             share/applications/qorvex.desktop share/metainfo/example.quorvel.qorvex.metainfo.xml
             share/icons/hicolor/scalable/apps/qorvex.svg share/icons/hicolor/48x48/apps/qorvex.png)
  if(NOT EXISTS ${STAGE}/usr/${file})
    message(FATAL_ERROR "not installed: /usr/${file}")
  endif()
endforeach()
# The entry opens the window, also with a file: a bare file argument would
# convert silently instead.
file(STRINGS ${STAGE}/usr/share/applications/qorvex.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=Qorvex --window %f")
  message(FATAL_ERROR "unexpected ${exec}")
endif()
file(REMOVE_RECURSE ${STAGE})
