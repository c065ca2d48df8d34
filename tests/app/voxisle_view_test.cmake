# Runs the voxisle program to check where the view distance comes from: --view serves its own run
# and stores nothing; a stored "View" preference is used and said at start. Called by ctest with
# VOXISLE and WORK_DIR set.
include(${CMAKE_CURRENT_LIST_DIR}/without_leak_check.cmake)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/data")
set(SAID "from the \"View\" preference")

# Runs voxisle headless for one frame on the menu with the extra arguments; leaves its output
# in `output`.
function(run_voxisle)
    execute_process(
        COMMAND "${VOXISLE}" --headless --frames 1 --data-dir "${WORK_DIR}/data" ${ARGN}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE out
        ERROR_VARIABLE out
        TIMEOUT 120)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "voxisle ${ARGN}: ended with ${result}:\n${out}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

function(expect_not_said)
    string(FIND "${output}" "view distance" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "voxisle ${ARGN}: spoke of a view distance it was given:\n${output}")
    endif()
endfunction()

run_voxisle(--view 31)
expect_not_said(--view 31)
if(EXISTS "${WORK_DIR}/data/prefs.json")
    file(READ "${WORK_DIR}/data/prefs.json" prefs)
    if(prefs MATCHES "\"View\"")
        message(FATAL_ERROR "--view was stored beyond its run:\n${prefs}")
    endif()
endif()
run_voxisle()
expect_not_said()

file(WRITE "${WORK_DIR}/data/prefs.json" "{\"View\": 9}\n")
run_voxisle()
string(FIND "${output}" "view distance 9 ${SAID}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "a run on the stored view distance did not say so:\n${output}")
endif()
run_voxisle(--view 5)
expect_not_said(--view 5)
