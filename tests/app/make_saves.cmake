# Fills the data folder of a scripted run with SAVES saves of the player's test ground, "Map 1"
# to "Map SAVES": all alike but the last, in which the wall block at (32 11 37) was dug. Included
# by gui_tour_test.cmake when SAVES is set; a run that loads the last save tells it by that hole.
set(saves_dir "${WORK_DIR}/data/Saves")
file(MAKE_DIRECTORY "${WORK_DIR}/maker" "${saves_dir}")
foreach(kind plain dug)
    set(maker_args --frames 3)
    if(kind STREQUAL "dug")
        set(maker_args --script "${CMAKE_CURRENT_LIST_DIR}/dig_a_wall.txt")
    endif()
    execute_process(
        COMMAND "${VOXISLE}" --headless --map arena --data-dir "${WORK_DIR}/maker" ${maker_args}
                --save-on-exit "${WORK_DIR}/maker/${kind}.7z"
        RESULT_VARIABLE made
        OUTPUT_VARIABLE made_output
        ERROR_VARIABLE made_output
        TIMEOUT 120)
    if(NOT made EQUAL 0)
        message(FATAL_ERROR "making the ${kind} save ended with ${made}:\n${made_output}")
    endif()
endforeach()
math(EXPR plain_saves "${SAVES} - 1")
foreach(number RANGE 1 ${plain_saves})
    file(COPY_FILE "${WORK_DIR}/maker/plain.7z" "${saves_dir}/${number}.7z")
endforeach()
file(COPY_FILE "${WORK_DIR}/maker/dug.7z" "${saves_dir}/${SAVES}.7z")
