# The include rules of the layers, read from the sources: fails naming every
# file that includes a folder its layer may not see. The build enforces the
# same rules through each layer's include directory; this check also covers
# the header-only folders (platform/, atv/), which no target compiles alone.
#   cmake -DROOT=<source dir> -P scripts/check-layers.cmake

set(library "entry framework content pages urlfiles atv")
# folders of a layer | folders they may not include
set(rules
  "${library}|host app gui"
  "framework|pages"
  "platform|${library} host app gui"
  "toolkit|${library} platform host app gui"
  "resources|${library} platform toolkit host app gui"
  "host|${library} app gui"
  "gui|${library} platform host app")

set(failures "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 layer)
  list(GET parts 1 forbidden)
  separate_arguments(layer)
  separate_arguments(forbidden)
  string(REPLACE ";" "|" pattern "${forbidden}")
  foreach(dir IN LISTS layer)
    file(GLOB_RECURSE files ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
    foreach(f IN LISTS files)
      file(STRINGS ${f} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${pattern})/")
      foreach(hit IN LISTS hits)
        file(RELATIVE_PATH rel ${ROOT} ${f})
        string(STRIP "${hit}" hit)
        string(APPEND failures "  ${rel}: ${hit}\n")
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Includes across the layers:\n${failures}")
endif()
