# Runs the voxisle program headless on the test ground and closes its window: the run ends well
# once the autosave is written, and a later run started from that autosave finds the player where
# the first left it. Called by ctest with VOXISLE and WORK_DIR set.
include(${CMAKE_CURRENT_LIST_DIR}/without_leak_check.cmake)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(autosave "${WORK_DIR}/data/Saves/Autosave.7z")

include(${CMAKE_CURRENT_LIST_DIR}/run_voxisle.cmake)

run_voxisle("the closed window" --map arena --script "${CMAKE_CURRENT_LIST_DIR}/autosave_close.txt")
if(NOT output MATCHES "Autosave: the window closes" OR NOT output MATCHES "Saved [^\n]*Autosave.7z")
    message(FATAL_ERROR "closing the window did not autosave:\n${output}")
endif()
if(NOT EXISTS "${autosave}")
    message(FATAL_ERROR "closing the window left no ${autosave}:\n${output}")
endif()
file(GLOB left RELATIVE "${WORK_DIR}/data/Saves" "${WORK_DIR}/data/Saves/*")
if(NOT left STREQUAL "Autosave.7z")
    message(FATAL_ERROR "after closing the save folder holds ${left}:\n${output}")
endif()
run_voxisle("the autosave loaded" --load "${autosave}"
            --script "${CMAKE_CURRENT_LIST_DIR}/autosave_loaded.txt")
