# The OpenCC package is taken only when it is the one recorded: a tarball of
# the right name and layout whose SHA-256 differs is refused, and nothing of
# it unpacked, whether it was named with VELMORA_OPENCC_PACKAGE or found in
# the cache (a download changed or broken since it was fetched).
#
#   cmake -DSOURCE_DIR=<repository> -DWORK_DIR=<scratch folder> -P package_test.cmake

file(REMOVE_RECURSE "${WORK_DIR}")
# An impostor shaped like the package, so that a missing check would leave
# its files unpacked where the build reads OpenCC's sources.
file(WRITE "${WORK_DIR}/content/package/src/Converter.cpp" "// not OpenCC\n")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E tar czf "${WORK_DIR}/impostor.tgz" package
    WORKING_DIRECTORY "${WORK_DIR}/content"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not make the impostor tarball")
endif()
file(SHA256 "${WORK_DIR}/impostor.tgz" impostor_digest)

# Each case: its name, and where the impostor is (named, or in the cache
# under the package's own file name).
set(cases "named" "cached")
set(failures 0)
foreach(case IN LISTS cases)
    set(cache "${WORK_DIR}/${case}")
    set(arguments "-DVELMORA_OPENCC_CACHE=${cache}")
    if(case STREQUAL "named")
        list(APPEND arguments "-DVELMORA_OPENCC_PACKAGE=${WORK_DIR}/impostor.tgz")
    else()
        file(MAKE_DIRECTORY "${cache}")
        file(COPY_FILE "${WORK_DIR}/impostor.tgz" "${cache}/opencc-1.1.8.tgz")
    endif()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" ${arguments} -P "${SOURCE_DIR}/cmake/OpenCCPackage.cmake"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    # CMake wraps its messages: read as one line.
    string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
    set(problems "")
    if(status EQUAL 0)
        list(APPEND problems "taken (status 0)")
    endif()
    if(NOT flat MATCHES "SHA-256 is ${impostor_digest}")
        list(APPEND problems "no message naming its SHA-256 ${impostor_digest}")
    endif()
    if(EXISTS "${cache}/opencc-1.1.8")
        list(APPEND problems "unpacked into ${cache}/opencc-1.1.8")
    endif()
    if(problems)
        list(JOIN problems "; " problems)
        message(SEND_ERROR "${case} impostor: ${problems}\n${output}")
        math(EXPR failures "${failures} + 1")
    else()
        message(STATUS "${case} impostor refused")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures} impostor(s) not refused")
endif()
