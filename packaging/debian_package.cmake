# The Debian package: `cpack -G DEB` in the build folder. Its dependencies are
# read from the libraries the program and its window module actually link.
include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME qorvex)
set(CPACK_PACKAGE_VENDOR "The Quorvel developers")
set(CPACK_PACKAGE_CONTACT "The Quorvel developers <developers@quorvel.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quorvel.example/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Two packages: the program with its command line on Qt Core alone, so that a
# server gets no desktop, and the window beside it.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL qorvex window)
set(CPACK_DEBIAN_QORVEX_PACKAGE_NAME qorvex)
set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME qorvex-window)
set(CPACK_DEBIAN_WINDOW_PACKAGE_SECTION x11)
# The module runs inside the program of its own version. The widget libraries
# only recommend the platform plugins, without which the window cannot open.
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "qorvex (= ${PROJECT_VERSION}), qt6-qpa-plugins")
# Each description's first line is its package's synopsis.
file(READ ${CMAKE_CURRENT_LIST_DIR}/description.txt CPACK_DEBIAN_QORVEX_DESCRIPTION)
file(READ ${CMAKE_CURRENT_LIST_DIR}/description-window.txt CPACK_DEBIAN_WINDOW_DESCRIPTION)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# A changelog entry for every version: the build stops when the newest one is
# not this version.
set(changelog ${CMAKE_CURRENT_LIST_DIR}/changelog)
file(STRINGS ${changelog} newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^qorvex \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: the newest entry is not ${PROJECT_VERSION}: ${newest}")
endif()

# Debian's machine-readable copyright file, holding the licence as LICENSE words it.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" copyright_line "${licence}")
set(copyright_years_and_holders "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]*\n\n" "" licence_text "${licence}")
string(STRIP "${licence_text}" licence_text)
string(REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REPLACE "\n" "\n " licence_text " ${licence_text}")
set(package_files ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${package_files}/copyright @ONLY)

add_custom_command(OUTPUT ${package_files}/changelog.gz
  COMMAND ${GZIP} -9nc ${changelog} > ${package_files}/changelog.gz
  DEPENDS ${changelog}
  COMMENT "Compressing the package changelog")
add_custom_target(qorvex_package_files ALL DEPENDS ${package_files}/changelog.gz)
# Each package carries the copyright, the changelog and its lintian overrides.
set(package_names qorvex qorvex-window)
foreach(component package IN ZIP_LISTS CPACK_COMPONENTS_ALL package_names)
  install(FILES ${package_files}/copyright ${package_files}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
  set(overrides ${package_files}/lintian-overrides/${package})
  file(READ ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides/${package} text)
  if(package STREQUAL "qorvex" AND QORVEX_WEB_PAGE_DIR)
    # The page under share/qorvex/web is the program in the browser, not its
    # documentation; it is there only when the build carries the page, and an
    # override that matches nothing would be a finding of its own.
    string(APPEND text "qorvex: package-contains-documentation-outside-usr-share-doc "
                       "[usr/share/qorvex/web/index.html]\n")
  endif()
  file(CONFIGURE OUTPUT ${overrides} CONTENT "${text}")
  install(FILES ${overrides}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT ${component})
endforeach()

include(CPack)

# Builds the package, lints it, unpacks it and runs what it holds.
add_test(NAME DebianPackage
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_package ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/packaging/check
          ${PROJECT_SOURCE_DIR}/tests/data/worked_example.txt)
set_tests_properties(DebianPackage PROPERTIES TIMEOUT 600)
qorvex_isolate_tests(DebianPackage)
