cmake_minimum_required(VERSION 3.25)
# The layering, checked on the sources. Each layer includes only itself and the
# layers below it: text/ nothing else, io/ text/, convert/ text/ and io/, and
# none of the three anything of Qt; platform/ nothing of ui/ or app/, ui/
# nothing of app/, and the command line (app/cli/) nothing of ui/ or of the
# window (app/window/), so that it never needs the widget libraries; the page's
# module (web/) is the core and itself, compiled where there is no Qt. Only the two seams touch the desktop's dialogs, clipboard,
# beep, event loop and URL opener, so that the widget tests can answer them all.
# cmake -DSOURCE=<source dir> -P check_sources.cmake

# layer -> the project folders its sources may include
set(allowed_text "text")
set(allowed_io "text|io")
set(allowed_convert "text|io|convert")
set(allowed_platform "text|io|convert|platform")
set(allowed_ui "text|io|convert|platform|ui")
set(allowed_app/cli "text|io|convert|platform|app|app/cli")
set(allowed_web "text|io|convert|web")
set(core_layers text io convert web)

foreach(layer text io convert platform ui app/cli web)
  file(GLOB_RECURSE files ${SOURCE}/${layer}/*.h ${SOURCE}/${layer}/*.cpp ${SOURCE}/${layer}/*.in)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${lines})
      # app/'s two programs count as folders of their own: app/cli, app/window.
      set(folder "")
      if(line MATCHES "#[ \t]*include[ \t]*\"(app/[a-z_]+)/")
        set(folder ${CMAKE_MATCH_1})
      elseif(line MATCHES "#[ \t]*include[ \t]*\"([a-z_]+)/")
        set(folder ${CMAKE_MATCH_1})
      endif()
      if(folder AND NOT folder MATCHES "^(${allowed_${layer}})$")
        message(SEND_ERROR "${file}: ${layer}/ must not include ${folder}/: ${line}")
      endif()
      if(layer IN_LIST core_layers AND line MATCHES "#[ \t]*include[ \t]*<Q")
        message(SEND_ERROR "${file}: the core must not include Qt: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

set(desktop_calls
  "QMessageBox::(warning|critical|information|question|about)|QMessageBox [a-z]+\\(|QFileDialog|QColorDialog|QClipboard|QApplication::beep|processEvents|QDesktopServices")
file(GLOB_RECURSE sources ${SOURCE}/platform/*.cpp ${SOURCE}/app/*.cpp ${SOURCE}/ui/*.cpp)
foreach(file ${sources})
  if(file MATCHES "/platform/services\\.cpp$|/ui/dialogs\\.cpp$")
    continue()
  endif()
  file(STRINGS ${file} lines REGEX "${desktop_calls}")
  foreach(line ${lines})
    message(SEND_ERROR "${file}: desktop call outside its seam: ${line}")
  endforeach()
endforeach()
