# The translation files hold every text of the game and nothing else, each
# translated: lupdate is run over all of the game's sources into scratch
# copies of the .ts files, which must come out as they went in, with no new,
# unfinished or obsolete entry. `cmake --build build --target texts` mends them.
#   cmake -DLUPDATE=<lupdate> -DSOURCES=<list file> -DTOP=<top of the tree>
#         -DSCRATCH=<folder> "-DOPTIONS=<lupdate options>" "-DTS=<.ts files>" -P translations_current.cmake
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(copies "")
foreach(ts ${TS})
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${SCRATCH})
  list(APPEND copies ${SCRATCH}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} @${SOURCES} -I ${TOP} ${OPTIONS} -ts ${copies}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${rc}):\n${out}${err}")
endif()
if(err MATCHES "[^\n]+: [^\n]+")
  # lupdate names the texts it cannot take: a tr() it cannot place, a
  # comment it found nothing for.
  message(FATAL_ERROR "lupdate found fault with the sources:\n${err}")
endif()
set(wrong "")
foreach(ts ${TS})
  get_filename_component(name ${ts} NAME)
  file(READ ${SCRATCH}/${name} updated)
  file(READ ${ts} kept)
  # Each entry that is not done, named by its source text.
  string(REGEX MATCHALL
    "<source>[^<]*</source>([^<]|<[^t/]|</[^m])*<translation type=\"(unfinished|obsolete|vanished)\""
    bad "${updated}")
  foreach(entry ${bad})
    string(REGEX REPLACE "^<source>([^<]*)</source>.*type=\"([a-z]+)\"$" "\\2: \\1" entry "${entry}")
    list(APPEND wrong "${name}: ${entry}")
  endforeach()
  string(REGEX MATCH "<translation type=\"(unfinished|obsolete|vanished)\"" undone "${updated}")
  if(undone AND NOT bad)
    list(APPEND wrong "${name}: an entry is ${CMAKE_MATCH_1}")
  elseif(NOT updated STREQUAL kept AND NOT bad)
    list(APPEND wrong "${name}: not as lupdate writes it for today's sources")
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
if(wrong)
  list(JOIN wrong "\n  " text)
  message(FATAL_ERROR "The translations are not current (cmake --build build --target texts):\n  ${text}")
endif()
