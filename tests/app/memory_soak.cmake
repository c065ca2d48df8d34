# The resident size over a long session, in three runs of the voxisle program in a 1024 world:
# SAVES saves from the pause screen (pause, Save, await "Saved as", resume), CYCLES rounds of
# main menu -> Map Generator -> Generate -> play (from the view built) -> Menu (once its autosave
# is packed, which frees its copy of the cells), and a walk of WALK_FRAMES frames in a wide
# circle (flying). Each run logs its resident size at the start, after every tenth of its steps and at
# the end ("resident LABEL: N MB, peak M MB"); the run fails when the saves end more than
# SAVE_GROWTH MB above the first save, the cycles more than CYCLE_GROWTH MB above the first, or
# the walk, from its frame FILL_FRAMES on (the view has filled by then), spans more than
# WALK_SPREAD MB.
# PARTS (default all: saves;cycles;walk) chooses the runs. Called by ctest (a short form) and
# `make soak` (the full one) with VOXISLE and WORK_DIR set.
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
include(${CMAKE_CURRENT_LIST_DIR}/without_leak_check.cmake)
foreach(setting SAVES:40 CYCLES:30 WALK_FRAMES:20000 FILL_FRAMES:2000 SAVE_GROWTH:60 CYCLE_GROWTH:20
                WALK_SPREAD:30)
    string(REPLACE ":" ";" setting ${setting})
    list(GET setting 0 name)
    if(NOT DEFINED ${name})
        list(GET setting 1 ${name})
    endif()
endforeach()
if(NOT DEFINED PARTS)
    set(PARTS saves cycles walk)
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/data/Saves")

# The label of a resident line after step `step` of `steps`, when it is a tenth's step.
function(tenth_mark script step steps)
    math(EXPR tenth "${steps} / 10")
    if(tenth EQUAL 0)
        set(tenth 1)
    endif()
    math(EXPR rest "${step} % ${tenth}")
    if(rest EQUAL 0)
        file(APPEND "${script}" "expect resident step-${step}\n")
    endif()
endfunction()

# Runs the script with ARGN and returns the resident sizes it logged in `sizes` (MB, in order,
# the tenth part cut) and their labels in `labels`.
function(run_soak what script sizes labels)
    execute_process(
        COMMAND "${VOXISLE}" --headless --data-dir "${WORK_DIR}/data" --world-size 1
                --script "${script}" ${ARGN}
        WORKING_DIRECTORY "${WORK_DIR}"
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    file(WRITE "${WORK_DIR}/${what}.log" "${output}")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the ${what} run ended with ${result}:\n${output}")
    endif()
    string(REGEX MATCHALL "resident [^:]*: [0-9]+" lines "${output}")
    set(found_sizes "")
    set(found_labels "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "resident ([^:]*): ([0-9]+)" "\\1;\\2" parts "${line}")
        list(GET parts 0 label)
        list(GET parts 1 size)
        list(APPEND found_labels "${label}")
        list(APPEND found_sizes "${size}")
        message(STATUS "${what} ${label}: ${size} MB")
    endforeach()
    set(${sizes} "${found_sizes}" PARENT_SCOPE)
    set(${labels} "${found_labels}" PARENT_SCOPE)
endfunction()

# Notes a failure, told after every run, unless `value` - `base` <= `most`.
set(failures "")
function(check_growth what base value most)
    math(EXPR grown "${value} - ${base}")
    message(STATUS "${what}: ${base} MB -> ${value} MB (${grown} MB, at most ${most})")
    if(grown GREATER most)
        set(failures "${failures}${what} grew by ${grown} MB, more than ${most} MB\n"
            PARENT_SCOPE)
    endif()
endfunction()

# Runs a script of steps and checks its growth from the size after the first step to the last.
# A macro, so that check_growth's failures reach this file's scope.
macro(check_steps what description script most)
    run_soak(${what} "${script}" sizes labels ${ARGN})
    list(GET sizes 1 first)
    list(GET sizes -1 last)
    check_growth("${description}" ${first} ${last} ${most})
endmacro()

# The saves, in a generated world the run starts in.
if(saves IN_LIST PARTS)
set(script "${WORK_DIR}/saves.txt")
file(WRITE "${script}" "wait 5\nexpect resident start\n")
foreach(save RANGE 1 ${SAVES})
    file(APPEND "${script}" "press escape\nwait 3\nclick 208 512\n"
                            "await 6000 message Saved as Map ${save}\npress escape\nwait 3\n")
    if(save EQUAL 1)
        file(APPEND "${script}" "expect resident first-save\n")
    endif()
    tenth_mark("${script}" ${save} ${SAVES})
endforeach()
file(APPEND "${script}" "wait 30\nexpect resident end\n")
check_steps(saves "the ${SAVES} saves" "${script}" ${SAVE_GROWTH} --seed 42)
endif()

# The rounds through the menu, each generating a new island.
if(cycles IN_LIST PARTS)
set(script "${WORK_DIR}/cycles.txt")
file(WRITE "${script}" "await 600 scene Main Menu\nwait 3\nexpect resident start\n")
foreach(cycle RANGE 1 ${CYCLES})
    file(APPEND "${script}" "click 300 512\nawait 600 scene Map Generator\nwait 3\n"
                            "click 700 643\nawait 6000 scene Game\nawait 6000 view complete\nwait 120\n"
                            "press escape\nwait 3\nclick 200 568\nawait 600 scene Main Menu\n"
                            "await 6000 packing no\nwait 3\n")
    if(cycle EQUAL 1)
        file(APPEND "${script}" "expect resident first-cycle\n")
    endif()
    tenth_mark("${script}" ${cycle} ${CYCLES})
endforeach()
file(APPEND "${script}" "expect resident end\n")
check_steps(cycles "the ${CYCLES} cycles" "${script}" ${CYCLE_GROWTH})
endif()

if(walk IN_LIST PARTS)
# The walk, with the flying camera, which no pit or wall stops: up above the hills, then forward at
# 10 blocks a second turning slowly, round a circle of some 170 blocks' radius east of the middle
# (a lap in some 6 000 frames).
set(script "${WORK_DIR}/walk.txt")
file(WRITE "${script}" "wait 5\nexpect resident start\naxis Mouse Y 2.4\nhold Jump\nwait 1\n"
                       "axis Mouse Y 0\nwait 60\nrelease Jump\naxis Vertical 1\naxis Mouse X 0.0108\n")
math(EXPR tenth "${WALK_FRAMES} / 10")
foreach(step RANGE 1 10)
    math(EXPR done "${step} * ${tenth}")
    file(APPEND "${script}" "wait ${tenth}\nexpect resident frame-${done}\n")
endforeach()
file(APPEND "${script}" "axis Vertical 0\naxis Mouse X 0\nexpect resident end\n")
run_soak(walk "${script}" sizes labels --seed 42 --fly)
# From FILL_FRAMES on, once the view has filled.
set(filled "")
foreach(label size IN ZIP_LISTS labels sizes)
    string(REGEX REPLACE "^frame-" "" frame "${label}")
    if(label STREQUAL "end" OR (frame MATCHES "^[0-9]+$" AND NOT frame LESS FILL_FRAMES))
        list(APPEND filled ${size})
    endif()
endforeach()
list(GET filled 0 least)
set(most ${least})
foreach(size IN LISTS filled)
    if(size LESS least)
        set(least ${size})
    endif()
    if(size GREATER most)
        set(most ${size})
    endif()
endforeach()
check_growth("the walk from frame ${FILL_FRAMES} (largest over smallest)" ${least} ${most}
             ${WALK_SPREAD})
endif()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
