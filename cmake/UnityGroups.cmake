# Compiles a target's sources up to MOODCUT_UNITY_FILES_PER_UNIT files of one folder at a time,
# each batch as one unit. Files of one folder include the same heavy headers and fixtures (the
# JSON library, GoogleTest, the scene and shop harnesses), which a clean build then parses,
# instantiates and generates once per unit instead of once per file.
#
# Files of one unit share their file-local names. A file whose unnamed-namespace names clash
# with a neighbour's is listed in MOODCUT_UNITY_SKIP and builds on its own.
option(MOODCUT_UNITY "Compile a few source files of one folder as one unit" ON)
set(MOODCUT_UNITY_FILES_PER_UNIT 6)
set(MOODCUT_UNITY_SKIP
  src/platform/core/EventChannel.cpp                  # its own Registry() and Entry
  src/platform/gameservices/LeaderboardScreen.cpp     # row sizes named like the achievements'
  tests/platform/core/EventChannel_test.cpp           # Listener
  tests/platform/render/SpriteDrawing_test.cpp        # colour names
  tests/platform/render/TextDrawing_test.cpp          # colour names
  tests/platform/ui/CanvasGroup_test.cpp              # kCases
  tests/platform/ui/PointerRouting_test.cpp           # kCases
  tests/platform/ui/Pressable_test.cpp                # Screen
  tests/scenarios/RunFeedback_test.cpp)               # HexColor and Distance

function(moodcut_unity_groups target)
  if(NOT MOODCUT_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  foreach(source IN LISTS ARGN)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    if(relative IN_LIST MOODCUT_UNITY_SKIP)
      continue()
    endif()
    get_filename_component(folder ${relative} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" folder_id)
    if(NOT DEFINED files_in_${folder_id})
      set(files_in_${folder_id} 0)
    endif()
    math(EXPR unit "${files_in_${folder_id}} / ${MOODCUT_UNITY_FILES_PER_UNIT}")
    math(EXPR files_in_${folder_id} "${files_in_${folder_id}} + 1")
    set_source_files_properties(${source} TARGET_DIRECTORY ${target}
      PROPERTIES UNITY_GROUP ${folder_id}_${unit})
  endforeach()
endfunction()
