# The resident size over a long session, in three runs of the voxisle program in a 1024 world:
# SAVES saves from the pause screen (pause, Save, await "Saved as", resume), CYCLES rounds of
# main menu -> Map Generator -> Generate -> play -> Menu, and a walk of WALK_FRAMES frames in a
# wide circle. Each run logs its resident size at the start, after every tenth of its steps and at
# the end ("resident LABEL: N MB, peak M MB"); the run fails when the saves end more than
# SAVE_GROWTH MB above the first save, the cycles more than CYCLE_GROWTH MB above the first, or
# the walk, once its first tenth has filled the view, spans more than WALK_SPREAD MB.
# Called by ctest (a short form) and `make soak` (the full one) with VOXISLE and WORK_DIR set.
include(${CMAKE_CURRENT_LIST_DIR}/without_leak_check.cmake)
foreach(setting SAVES:40 CYCLES:30 WALK_FRAMES:20000 SAVE_GROWTH:60 CYCLE_GROWTH:20 WALK_SPREAD:30)
    string(REPLACE ":" ";" setting ${setting})
    list(GET setting 0 name)
    if(NOT DEFINED ${name})
        list(GET setting 1 ${name})
    endif()
endforeach()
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

# The saves, in a generated world the run starts in.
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
run_soak(saves "${script}" sizes labels --seed 42)
list(GET sizes 1 first)
list(GET sizes -1 last)
check_growth("the ${SAVES} saves" ${first} ${last} ${SAVE_GROWTH})

# The rounds through the menu, each generating a new island.
set(script "${WORK_DIR}/cycles.txt")
file(WRITE "${script}" "await 600 scene Main Menu\nwait 3\nexpect resident start\n")
foreach(cycle RANGE 1 ${CYCLES})
    file(APPEND "${script}" "click 300 512\nawait 600 scene Map Generator\nwait 3\n"
                            "click 700 643\nawait 6000 scene Game\nwait 120\n"
                            "press escape\nwait 3\nclick 200 568\nawait 600 scene Main Menu\nwait 3\n")
    if(cycle EQUAL 1)
        file(APPEND "${script}" "expect resident first-cycle\n")
    endif()
    tenth_mark("${script}" ${cycle} ${CYCLES})
endforeach()
file(APPEND "${script}" "expect resident end\n")
run_soak(cycles "${script}" sizes labels)
list(GET sizes 1 first)
list(GET sizes -1 last)
check_growth("the ${CYCLES} cycles" ${first} ${last} ${CYCLE_GROWTH})

# The walk: forward with the jump held, turning slowly, so that it goes round a wide circle.
set(script "${WORK_DIR}/walk.txt")
file(WRITE "${script}" "wait 5\nexpect resident start\nhold w\nhold space\naxis Mouse X 0.05\n")
math(EXPR tenth "${WALK_FRAMES} / 10")
foreach(step RANGE 1 10)
    math(EXPR done "${step} * ${tenth}")
    file(APPEND "${script}" "wait ${tenth}\nexpect resident frame-${done}\n")
endforeach()
file(APPEND "${script}" "release w\nrelease space\nexpect resident end\n")
run_soak(walk "${script}" sizes labels --seed 42)
# From the first tenth on, once the view has filled.
list(SUBLIST sizes 1 -1 filled)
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
check_growth("the walk after its first tenth (largest over smallest)" ${least} ${most}
             ${WALK_SPREAD})
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
