# Installs the build folder BUILD under two prefixes and checks where the
# files land: games/ under /usr, as Debian lays out games, and bin/ under a
# user's ~/.local. ID is the game's desktop id.
set(root ${BUILD}/install-layout-test)
file(REMOVE_RECURSE ${root})

function(install_to destdir prefix)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${destdir}
      ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
    OUTPUT_QUIET RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "installing to ${destdir}${prefix} failed: ${rc}")
  endif()
endfunction()

function(expect_files top)
  file(GLOB_RECURSE found RELATIVE ${top} ${top}/*)
  list(SORT found)
  set(want ${ARGN})
  list(SORT want)
  if(NOT found STREQUAL want)
    string(REPLACE ";" "\n  " found "${found}")
    string(REPLACE ";" "\n  " want "${want}")
    message(FATAL_ERROR "under ${top}:\n  ${found}\nwanted:\n  ${want}")
  endif()
endfunction()

set(share
  share/applications/${ID}.desktop
  share/metainfo/${ID}.metainfo.xml
  share/mime/packages/${ID}.xml
  share/man/man6/wispet.6.gz
  share/man/ja/man6/wispet.6.gz
  share/icons/hicolor/scalable/apps/${ID}.svg
  share/doc/wispet/copyright
  share/doc/wispet/changelog.gz)
foreach(size 16 32 48 64 128 256)
  list(APPEND share share/icons/hicolor/${size}x${size}/apps/${ID}.png)
endforeach()

install_to(${root}/system /usr)
expect_files(${root}/system/usr games/wispet ${share})
install_to(${root}/local /usr/local)
expect_files(${root}/local/usr/local games/wispet ${share})
install_to("" ${root}/home/.local)
expect_files(${root}/home/.local bin/wispet ${share})
file(REMOVE_RECURSE ${root})
