# Plays a tour script through the screens headless and checks that the run ends well, in the
# scene the tour ends in, having written every screenshot the script asks for. Called by ctest
# with VOXISLE, WORK_DIR, SCRIPT, END_SCENE and (optionally) ARGS and SAVES (a count of saves
# the data folder holds at the start, see make_saves.cmake) set.
include(${CMAKE_CURRENT_LIST_DIR}/without_leak_check.cmake)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
if(DEFINED SAVES)
    include(${CMAKE_CURRENT_LIST_DIR}/make_saves.cmake)
endif()
separate_arguments(extra UNIX_COMMAND "${ARGS}")
execute_process(
    COMMAND "${VOXISLE}" --headless --data-dir "${WORK_DIR}/data" --script "${SCRIPT}" ${extra}
    WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    TIMEOUT 240)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "voxisle ended with ${result}:\n${output}")
endif()
if(NOT output MATCHES "ran scene \"${END_SCENE}\"")
    message(FATAL_ERROR "the tour did not end in \"${END_SCENE}\":\n${output}")
endif()
if(output MATCHES "error: ")
    message(FATAL_ERROR "the tour logged an error:\n${output}")
endif()
file(STRINGS "${SCRIPT}" shots REGEX "^screenshot ")
foreach(line IN LISTS shots)
    string(REGEX REPLACE "^screenshot +([^ #]+).*" "\\1" picture "${line}")
    if(NOT EXISTS "${WORK_DIR}/${picture}")
        message(FATAL_ERROR "the tour did not write ${picture}:\n${output}")
    endif()
endforeach()
