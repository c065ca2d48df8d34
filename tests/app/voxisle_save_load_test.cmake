# Runs the voxisle program headless to save a generated island on exit, then loads that save for
# a few frames, several times over: the runs end well (under the sanitizers, with no report), the
# load leaves the save folder as it was, and the game's own leftovers of a killed save are gone
# after a start. Called by ctest with VOXISLE and WORK_DIR set.
include(${CMAKE_CURRENT_LIST_DIR}/without_leak_check.cmake)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(saves "${WORK_DIR}/data/Saves")
file(MAKE_DIRECTORY "${saves}")

include(${CMAKE_CURRENT_LIST_DIR}/run_voxisle.cmake)

run_voxisle("the save" --seed 42 --world-size 0 --frames 3 --save-on-exit "${saves}/1.7z")
if(NOT EXISTS "${saves}/1.7z")
    message(FATAL_ERROR "the save wrote no ${saves}/1.7z:\n${output}")
endif()

# What a save killed half-way leaves.
file(MAKE_DIRECTORY "${saves}/.2")
file(WRITE "${saves}/.2/Map.bytes" "half a map")
file(WRITE "${saves}/.2.7z.part" "7z")
# The background build still runs when the last frame ends: each run tears the world down
# under it.
foreach(run RANGE 1 3)
    run_voxisle("load ${run}" --frames 3 --load "${saves}/1.7z")
    if(NOT output MATCHES "for 3 frames")
        message(FATAL_ERROR "load ${run} did not report its 3 frames:\n${output}")
    endif()
    file(GLOB left RELATIVE "${saves}" "${saves}/*")
    if(NOT left STREQUAL "1.7z")
        message(FATAL_ERROR "after load ${run} the save folder holds ${left}:\n${output}")
    endif()
endforeach()
