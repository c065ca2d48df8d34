# Runs the voxisle program with inputs that must stop it before the game starts: each ends with
# its exit code and a message naming what is wrong, and a run that fails stores no preference.
# Called by ctest with VOXISLE and WORK_DIR set.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/folder")
file(WRITE "${WORK_DIR}/bad.script" "wait 1\njump\n")
file(WRITE "${WORK_DIR}/long.script" "wait 100\n")
file(WRITE "${WORK_DIR}/shot.script" "screenshot ${WORK_DIR}/none/a.png\n")
file(WRITE "${WORK_DIR}/save.7z" "not looked at: the options clash first")

function(expect_failure code message)
    execute_process(
        COMMAND "${VOXISLE}" --headless --data-dir "${WORK_DIR}/data" ${ARGN}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output
        TIMEOUT 120)
    if(NOT result EQUAL code)
        message(FATAL_ERROR "voxisle ${ARGN}: ended with ${result}, not ${code}:\n${output}")
    endif()
    string(FIND "${output}" "${message}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "voxisle ${ARGN}: no \"${message}\" in:\n${output}")
    endif()
endfunction()

expect_failure(2 "unknown option \"--fast\"" --fast)
expect_failure(2 "--seed needs a whole number from 0 to 4294967295" --seed -3)
expect_failure(2 "--script \"${WORK_DIR}/folder\": is a folder, not a file"
    --script "${WORK_DIR}/folder")
expect_failure(2 "runs 100 frames, more than --frames 5" --script "${WORK_DIR}/long.script"
    --frames 5)
expect_failure(2 "screenshot \"${WORK_DIR}/none/a.png\": the folder" --script
    "${WORK_DIR}/shot.script")
expect_failure(2 "--load and --seed cannot be given together" --load "${WORK_DIR}/save.7z"
    --seed 3)
expect_failure(2 "--load and --map cannot be given together" --map arena --load
    "${WORK_DIR}/save.7z")
expect_failure(1 "bad.script:2: unknown command \"jump\"" --world-size 2 --script
    "${WORK_DIR}/bad.script")
if(EXISTS "${WORK_DIR}/data/prefs.json")
    file(READ "${WORK_DIR}/data/prefs.json" prefs)
    message(FATAL_ERROR "a run that failed to start stored preferences:\n${prefs}")
endif()
file(MAKE_DIRECTORY "${WORK_DIR}/data/prefs.json")
expect_failure(1 "prefs.json is a folder, not a file" --frames 1)
