# Runs the voxisle program to check how the settings' options and their preferences combine: an
# option such as --fov is kept as its preference, as the Settings screen keeps it; --gui-scale,
# like --view, lies over its stored setting for its run alone; a run that fails to start keeps
# nothing. Called by ctest with VOXISLE and WORK_DIR set.
include(${CMAKE_CURRENT_LIST_DIR}/without_leak_check.cmake)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/data")
set(PREFS "${WORK_DIR}/data/prefs.json")

# Runs voxisle headless on the menu with a script of `expect setting` lines and the extra
# arguments; fails unless it ends with `status`.
function(run_voxisle status checks)
    file(WRITE "${WORK_DIR}/checks.txt" "wait 1\n${checks}")
    execute_process(
        COMMAND "${VOXISLE}" --headless --data-dir "${WORK_DIR}/data"
                --script "${WORK_DIR}/checks.txt" ${ARGN}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE out
        ERROR_VARIABLE out
        TIMEOUT 120)
    if(NOT result EQUAL ${status})
        message(FATAL_ERROR "voxisle ${ARGN}: ended with ${result}, not ${status}:\n${out}")
    endif()
endfunction()

function(expect_stored key value)
    file(READ "${PREFS}" prefs)
    if(NOT prefs MATCHES "\"${key}\": ${value}[,\n} ]")
        message(FATAL_ERROR "${key} is not stored as ${value}:\n${prefs}")
    endif()
endfunction()

file(WRITE "${PREFS}" "{\"VerticalFov\": 50, \"GuiScale\": 200, \"SoundVolume\": 30}\n")
run_voxisle(0 "expect setting VerticalFov 80\nexpect setting GuiScale 300\n\
expect setting SoundVolume 30\nexpect setting InvertLook 1\n"
    --fov 80 --gui-scale 3 --invert-look 1)
expect_stored(VerticalFov 80)
expect_stored(InvertLook 1)
expect_stored(GuiScale 200)
# The next run, without the options: what was kept, and the stored scale again.
run_voxisle(0 "expect setting VerticalFov 80\nexpect setting GuiScale 200\n")
# A start that fails (a save that is not one) keeps nothing of its options.
file(WRITE "${WORK_DIR}/bad.7z" "not an archive")
run_voxisle(1 "" --fov 90 --volume 5 --load "${WORK_DIR}/bad.7z")
expect_stored(VerticalFov 80)
expect_stored(SoundVolume 30)
