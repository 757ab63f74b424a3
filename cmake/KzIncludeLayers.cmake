# The direction our folders may include each other, checked over every source file:
#   cmake -DKZ_ROOT=<source dir> -P cmake/KzIncludeLayers.cmake
# Each rule names a folder and the folders its files must not include. Lower layers never
# reach up (platform < engine < stage < objects < flow), and inside a layer data flows one
# way: picture decoders give pixels and the display makes surfaces of them; the stage owns
# its script players, which see it only through stage/script/ScriptStage.h.
# The game program's entry point (engine/app/main.cpp) puts every layer together.
set(kz_rules
  "platform/|engine/ stage/ objects/ flow/ keytool/ tools/"
  "engine/|stage/ objects/ flow/ keytool/ tools/"
  "engine/image/|engine/display/"
  "stage/|objects/ flow/ keytool/ tools/"
  "stage/script/|stage/world/"
  "objects/|flow/ keytool/ tools/"
  "flow/|keytool/ tools/"
  "keytool/|engine/ stage/ objects/ flow/ tools/")
set(kz_whole_program "engine/app/main.cpp")

if(NOT KZ_ROOT)
  message(FATAL_ERROR "KZ_ROOT (the source directory) is not set")
endif()
set(kz_wrong "")
foreach(rule ${kz_rules})
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 forbidden)
  string(REPLACE " " ";" forbidden "${forbidden}")
  file(GLOB_RECURSE files RELATIVE "${KZ_ROOT}" "${KZ_ROOT}/${folder}*.h" "${KZ_ROOT}/${folder}*.cpp")
  list(REMOVE_ITEM files ${kz_whole_program})
  if(NOT files)
    message(FATAL_ERROR "no sources under ${folder}")
  endif()
  foreach(f ${files})
    file(STRINGS "${KZ_ROOT}/${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" target "${line}")
      foreach(no ${forbidden})
        string(FIND "${target}" "${no}" at)
        if(at EQUAL 0)
          string(APPEND kz_wrong "  ${f} includes ${target} (${folder} must not include ${no})\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(kz_wrong)
  message(FATAL_ERROR "includes going the wrong way:\n${kz_wrong}")
endif()
message(STATUS "every include goes the allowed way")
