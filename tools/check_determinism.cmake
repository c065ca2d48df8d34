# Runs the texture generator twice into separate folders and requires byte-identical output.
# Invoked by ctest as: cmake -DGENERATOR=<exe> -DWORK_DIR=<dir> -P check_determinism.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
foreach(run first second)
    execute_process(COMMAND "${GENERATOR}" "${WORK_DIR}/${run}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "texture generator failed on the ${run} run: ${status}")
    endif()
endforeach()
foreach(file blocks.png atlas.json)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
                            "${WORK_DIR}/first/${file}" "${WORK_DIR}/second/${file}"
                    RESULT_VARIABLE different)
    if(NOT different EQUAL 0)
        message(FATAL_ERROR "two runs of the texture generator wrote different ${file}")
    endif()
endforeach()
