# Run by cmake --install for each program (see Install.cmake): writes its
# desktop entry, naming the installed command by its full path, and installs
# it. The prefix is known only now (cmake --install --prefix may change it).
# In: korvane_entry_file, korvane_entry_command, korvane_entry_title,
# korvane_entry_comment.

set(exec "${CMAKE_INSTALL_PREFIX}/bin/${korvane_entry_command}")
# A path with blanks or reserved characters is one quoted argument: inside
# the quotes ", `, $ and \ take a backslash, and every backslash of the
# entry is written twice.
if(exec MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  set(exec "\"${exec}\"")
endif()

file(WRITE "${korvane_entry_file}" "[Desktop Entry]
Type=Application
Name=${korvane_entry_title}
Comment=${korvane_entry_comment}
Exec=${exec}
Icon=${korvane_entry_command}
Terminal=false
Categories=Game;BoardGame;
")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${korvane_entry_file}")
