# cmake --install: the run folder whole under PREFIX/lib/korvane (the
# programs find their folder from their own real path, so it may live
# anywhere), a link per program in PREFIX/bin, a desktop entry per program
# and the icons in the desktop's hicolor theme. DESTDIR is honoured.
#
# What the player writes (settings, records, the designer's layouts, a save's
# temporaries) is never installed, even when a run from build/run left it.

set(korvane_game_comment "Mahjongg solitaire: clear the board of matching free pairs")
set(korvane_programs
  "korvane|KorvaneV2|KorvaneFX Mahjongg"
  "korvane-oskelin|Mahjong Oskelin|Mahjong Oskelin"
  "korvane-brannoc|Mahjong Brannoc|Mahjong Brannoc"
  "korvane-dellwyn|Mahjong Dellwyn|Mahjong Dellwyn"
  "korvane-kestovar|Mahjong Kestovar|Mahjong Kestovar"
  "korvane-mirabek|Mahjong Mirabek|Mahjong Mirabek"
  "korvane-ulvenor|Mahjong Ulvenor|Mahjong Ulvenor"
  "korvane-tornabe|Mahjong Tornabe|Mahjong Tornabe"
  "korvane-quendril|Mahjong Quendril|Mahjong Quendril"
  "korvane-nimbrel|Mahjong Nimbrel|Mahjong Nimbrel"
  "tessalune|Tessalune|Tessalune|Starts the themed editions of the mahjongg solitaire")

install(DIRECTORY ${KORVANE_RUN_DIR}/ DESTINATION ${KORVANE_INSTALL_DIR}
  # The programs and the library come stripped from their targets' rules.
  REGEX "/(KorvaneV2|Mahjong [A-Za-z]+|Tessalune|libkorvane\\.so)$" EXCLUDE
  PATTERN "Layouts" EXCLUDE
  PATTERN "*.prm" EXCLUDE
  PATTERN ".*" EXCLUDE
  REGEX "/[Hh][Aa][Ll][Ll][Ff][Aa][Mm][Ee][^/]*\\.[Ii][Nn][Ii]$" EXCLUDE)
# The shipped layouts only: build/run/Layouts may hold the developer's own.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/data/Layouts DESTINATION ${KORVANE_INSTALL_DIR})

install(DIRECTORY ${KORVANE_DESKTOP_ICONS_DIR}/hicolor DESTINATION share/icons)

set(korvane_links ${CMAKE_BINARY_DIR}/install-links)
file(MAKE_DIRECTORY ${korvane_links})
foreach(entry IN LISTS korvane_programs)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 command)
  list(GET fields 1 executable)
  list(GET fields 2 title)
  set(comment ${korvane_game_comment})
  list(LENGTH fields count)
  if(count GREATER 3)
    list(GET fields 3 comment)
  endif()
  # A relative link: the same whatever the prefix and DESTDIR.
  file(CREATE_LINK "../${KORVANE_INSTALL_DIR}/${executable}" ${korvane_links}/${command} SYMBOLIC)
  install(FILES ${korvane_links}/${command} DESTINATION bin)
  install(CODE "
    set(korvane_entry_file \"${CMAKE_BINARY_DIR}/install-desktop/${command}.desktop\")
    set(korvane_entry_command \"${command}\")
    set(korvane_entry_title \"${title}\")
    set(korvane_entry_comment \"${comment}\")")
  install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/DesktopEntry.cmake)
endforeach()
