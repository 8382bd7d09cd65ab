# The rooms of the system: each folder of the model and of the program is a
# library of its own that links only the rooms below it, as LLVM's
# components declare theirs. What a room links is also what its sources may
# include: before a room compiles, every #include "ROOM/..." of its sources
# and headers is checked against the rooms it stands on, and the build stops
# at an include of a room above (or beside) it. The order of the rooms and
# the reasons for it are in ARCHITECTURE.md.

# Every folder that is a room, for telling which room an include names (the
# longest folder that begins the included path).
set(VERDIMO_ROOM_FOLDERS platform catalogue catalogue/ui geometry settings objects document sections hydraulics
    watering reports design view printing exchange startup editing widgets editing/ui printing/ui app tools)

set(VERDIMO_ROOM_CHECK ${CMAKE_CURRENT_LIST_DIR}/check_room_includes.cmake)

# Marks a target made otherwise (platform, the catalogue) as the room(s) FOLDERS.
function(verdimo_room_of target)
  set_property(TARGET ${target} PROPERTY VERDIMO_ROOMS ${ARGN})
endfunction()

# verdimo_room(TARGET [FOLDER folder] [QT_OBJECTS] SOURCES ... [LINKS room targets ...]
#              [USES libraries ...] [PRIVATE_LINKS libraries ...])
# A static library of the room's sources in FOLDER (the current source folder
# by default), public to the rooms above, linking the rooms LINKS names, and
# libraries that are no rooms: USES those its headers need too, PRIVATE_LINKS
# those only its sources need.
function(verdimo_room target)
  cmake_parse_arguments(ROOM "QT_OBJECTS" "FOLDER" "SOURCES;LINKS;USES;PRIVATE_LINKS" ${ARGN})
  if(NOT ROOM_FOLDER)
    file(RELATIVE_PATH ROOM_FOLDER ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(dir ${CMAKE_SOURCE_DIR}/${ROOM_FOLDER})
  set(sources)
  foreach(s ${ROOM_SOURCES})
    list(APPEND sources ${dir}/${s})
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ROOM_LINKS} ${ROOM_USES} PRIVATE ${ROOM_PRIVATE_LINKS})
  if(ROOM_QT_OBJECTS)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()

  # The rooms it may include: its own and every room below the ones it links.
  set(allowed ${ROOM_FOLDER})
  foreach(below ${ROOM_LINKS})
    if(NOT TARGET ${below})
      message(FATAL_ERROR "room ${target}: ${below} is no target declared before it")
    endif()
    get_property(rooms TARGET ${below} PROPERTY VERDIMO_ROOMS)
    if(NOT rooms)
      message(FATAL_ERROR "room ${target}: ${below} is no room (see verdimo_room_of)")
    endif()
    list(APPEND allowed ${rooms})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(TARGET ${target} PROPERTY VERDIMO_ROOMS ${allowed})

  # The check of its includes, run again whenever one of its files changes.
  file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
  set(files ${sources} ${headers})
  set(settings ${CMAKE_CURRENT_BINARY_DIR}/${target}_room.cmake)
  file(WRITE ${settings}
       "set(ROOM \"${ROOM_FOLDER}\")\nset(ALLOWED \"${allowed}\")\nset(KNOWN \"${VERDIMO_ROOM_FOLDERS}\")\n"
       "set(FILES \"${files}\")\nset(SOURCE_DIR \"${CMAKE_SOURCE_DIR}\")\n")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_room.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSETTINGS=${settings} -P ${VERDIMO_ROOM_CHECK}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${settings} ${VERDIMO_ROOM_CHECK}
    COMMENT "Checking the includes of the room ${ROOM_FOLDER}"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()
