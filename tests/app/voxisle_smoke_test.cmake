# Runs the voxisle program headless on a fixed seed for a few frames and checks that it ends
# well and writes its screenshot and overview. Called by ctest with VOXISLE and WORK_DIR set.
include(${CMAKE_CURRENT_LIST_DIR}/without_leak_check.cmake)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(
    COMMAND "${VOXISLE}" --headless --seed 42 --world-size 0 --frames 5
            --data-dir "${WORK_DIR}/data" --screenshot "${WORK_DIR}/frame.png"
            --overview "${WORK_DIR}/overview.png"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    TIMEOUT 120)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "voxisle ended with ${result}:\n${output}")
endif()
foreach(picture frame.png overview.png)
    if(NOT EXISTS "${WORK_DIR}/${picture}")
        message(FATAL_ERROR "voxisle did not write ${picture}:\n${output}")
    endif()
    file(SIZE "${WORK_DIR}/${picture}" size)
    if(size LESS 1000)
        message(FATAL_ERROR "voxisle wrote only ${size} bytes of ${picture}:\n${output}")
    endif()
endforeach()
if(NOT output MATCHES "for 5 frames")
    message(FATAL_ERROR "voxisle did not report its 5 frames:\n${output}")
endif()
