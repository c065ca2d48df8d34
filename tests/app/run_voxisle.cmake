# run_voxisle(WHAT ARGS...): runs the voxisle program headless with the data folder in WORK_DIR
# and the further ARGS, fails the test naming WHAT when it ends badly, and leaves what it printed
# in `output`. Included by the program-run scripts, which set VOXISLE and WORK_DIR.
function(run_voxisle what)
    execute_process(
        COMMAND "${VOXISLE}" --headless --data-dir "${WORK_DIR}/data" ${ARGN}
        WORKING_DIRECTORY "${WORK_DIR}"
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output
        TIMEOUT 240)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what}: voxisle ended with ${result}:\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()
