# Refuses an include of a room that the room including it does not stand on.
# Run by the build (cmake/Rooms.cmake) with -DSETTINGS=FILE naming ROOM,
# ALLOWED (the room and those below it), KNOWN (every room) and FILES.
cmake_minimum_required(VERSION 3.25)
include(${SETTINGS})
set(faults)
foreach(file ${FILES})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" included "${line}")
    # The room of the included path: the longest room folder it begins with.
    set(room "")
    foreach(known ${KNOWN})
      string(LENGTH "${known}" n)
      string(LENGTH "${room}" m)
      if(included MATCHES "^${known}/" AND n GREATER m)
        set(room ${known})
      endif()
    endforeach()
    if(room AND NOT room IN_LIST ALLOWED)
      file(RELATIVE_PATH where ${SOURCE_DIR} ${file})
      list(APPEND faults "  ${where}: #include \"${included}\" (the room ${room})")
    endif()
  endforeach()
endforeach()
if(faults)
  string(REPLACE ";" "\n" faults "${faults}")
  string(REPLACE ";" ", " may "${ALLOWED}")
  message(FATAL_ERROR "The room ${ROOM} includes rooms it does not stand on:\n${faults}\n"
                      "It may include: ${may}. A room stands on the rooms its CMakeLists.txt links; "
                      "an arrow up is named in ARCHITECTURE.md and linked there, or the code moves down.")
endif()
