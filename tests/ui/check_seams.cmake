# The window's layering, checked on the sources: ui/ reaches app/ only through
# app/platform/, and only the two seams touch the desktop's dialogs, clipboard,
# beep, event loop and URL opener, so that the widget tests can answer them all.
# cmake -DSOURCE=<source dir> -P check_seams.cmake
file(GLOB_RECURSE ui_sources ${SOURCE}/ui/*.h ${SOURCE}/ui/*.cpp)
foreach(file ${ui_sources})
  file(STRINGS ${file} lines REGEX "#include \"app/")
  foreach(line ${lines})
    if(NOT line MATCHES "#include \"app/platform/")
      message(SEND_ERROR "${file}: ${line}")
    endif()
  endforeach()
endforeach()

set(desktop_calls
  "QMessageBox::(warning|critical|information|question|about)|QMessageBox [a-z]+\\(|QFileDialog|QColorDialog|QClipboard|QApplication::beep|processEvents|QDesktopServices")
file(GLOB_RECURSE sources ${SOURCE}/app/*.cpp ${SOURCE}/ui/*.cpp)
foreach(file ${sources})
  if(file MATCHES "/app/platform/services\\.cpp$|/ui/dialogs\\.cpp$")
    continue()
  endif()
  file(STRINGS ${file} lines REGEX "${desktop_calls}")
  foreach(line ${lines})
    message(SEND_ERROR "${file}: desktop call outside its seam: ${line}")
  endforeach()
endforeach()
