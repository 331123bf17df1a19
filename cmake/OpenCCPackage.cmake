# OpenCC's source as its npm package publishes it, pinned by the package's
# SHA-256: a tarball that differs in one byte is refused, wherever it came
# from, before anything of it is unpacked or built.
#
#   velmora_opencc_package(OUT)
#
# Sets OUT to the unpacked package's folder (its src/, deps/, data/), in
# VELMORA_OPENCC_CACHE: fetched there with `npm pack` once, or copied from
# VELMORA_OPENCC_PACKAGE when that names a tarball at hand. Included by
# OpenCC.cmake; also runs on its own, which is how tests/opencc tries it:
#
#   cmake -DVELMORA_OPENCC_CACHE=DIR [-DVELMORA_OPENCC_PACKAGE=FILE] -P OpenCCPackage.cmake

set(VELMORA_OPENCC_VERSION 1.1.8)
set(VELMORA_OPENCC_SHA256 c77c6fc39ae45a7ff08e6e5ef7f35631e85298289a54bcd047ef21e98457d3ca)
if(NOT CMAKE_SCRIPT_MODE_FILE)
    set(VELMORA_OPENCC_PACKAGE "" CACHE FILEPATH
        "opencc-${VELMORA_OPENCC_VERSION}.tgz from npm, when it is at hand (otherwise npm pack fetches it)")
    set(VELMORA_OPENCC_CACHE "${CMAKE_BINARY_DIR}/_deps/opencc" CACHE PATH
        "Where the OpenCC package is fetched to and unpacked")
endif()

function(velmora_opencc_package out)
    set(tarball "${VELMORA_OPENCC_CACHE}/opencc-${VELMORA_OPENCC_VERSION}.tgz")
    set(unpacked "${VELMORA_OPENCC_CACHE}/opencc-${VELMORA_OPENCC_VERSION}")
    file(MAKE_DIRECTORY "${VELMORA_OPENCC_CACHE}")

    if(VELMORA_OPENCC_PACKAGE)
        file(SHA256 "${VELMORA_OPENCC_PACKAGE}" digest)
        if(NOT digest STREQUAL VELMORA_OPENCC_SHA256)
            message(FATAL_ERROR
                "${VELMORA_OPENCC_PACKAGE} is not OpenCC ${VELMORA_OPENCC_VERSION}'s package: "
                "its SHA-256 is ${digest}, not ${VELMORA_OPENCC_SHA256}")
        endif()
        file(COPY_FILE "${VELMORA_OPENCC_PACKAGE}" "${tarball}" ONLY_IF_DIFFERENT)
    elseif(NOT EXISTS "${tarball}")
        find_program(VELMORA_NPM npm)
        if(NOT VELMORA_NPM)
            message(FATAL_ERROR
                "npm is needed once, to fetch OpenCC ${VELMORA_OPENCC_VERSION} (npm pack "
                "opencc@${VELMORA_OPENCC_VERSION}): install it (bash scripts/deps.sh npm), or "
                "name a copy of the package with -DVELMORA_OPENCC_PACKAGE=FILE")
        endif()
        # Fetched into a folder of its own and moved into place only once checked,
        # so that a broken download never passes for the package next time.
        set(download "${VELMORA_OPENCC_CACHE}/download")
        file(REMOVE_RECURSE "${download}")
        file(MAKE_DIRECTORY "${download}")
        message(STATUS "OpenCC: npm pack opencc@${VELMORA_OPENCC_VERSION} into ${download}")
        execute_process(
            COMMAND "${VELMORA_NPM}" pack --silent "opencc@${VELMORA_OPENCC_VERSION}"
            WORKING_DIRECTORY "${download}"
            RESULT_VARIABLE status
            OUTPUT_VARIABLE output
            ERROR_VARIABLE output)
        set(fetched "${download}/opencc-${VELMORA_OPENCC_VERSION}.tgz")
        if(NOT status EQUAL 0 OR NOT EXISTS "${fetched}")
            message(FATAL_ERROR
                "npm pack opencc@${VELMORA_OPENCC_VERSION} failed (status ${status}):\n${output}\n"
                "Fetch the package elsewhere and name it with -DVELMORA_OPENCC_PACKAGE=FILE")
        endif()
        file(SHA256 "${fetched}" digest)
        if(NOT digest STREQUAL VELMORA_OPENCC_SHA256)
            file(REMOVE_RECURSE "${download}")
            message(FATAL_ERROR
                "npm handed over an opencc@${VELMORA_OPENCC_VERSION} whose SHA-256 is ${digest}, "
                "not ${VELMORA_OPENCC_SHA256}: refused")
        endif()
        file(RENAME "${fetched}" "${tarball}")
        file(REMOVE_RECURSE "${download}")
    endif()

    # The tarball in the cache was checked when it came; it is checked again
    # before it is unpacked, since the folder outlives any one build.
    set(stamp "${unpacked}/.sha256")
    set(unpacked_digest "")
    if(EXISTS "${stamp}")
        file(READ "${stamp}" unpacked_digest)
    endif()
    if(NOT unpacked_digest STREQUAL VELMORA_OPENCC_SHA256)
        file(SHA256 "${tarball}" digest)
        if(NOT digest STREQUAL VELMORA_OPENCC_SHA256)
            message(FATAL_ERROR
                "${tarball} is not OpenCC ${VELMORA_OPENCC_VERSION}'s package: its SHA-256 is "
                "${digest}, not ${VELMORA_OPENCC_SHA256}. Delete it to fetch it again.")
        endif()
        file(REMOVE_RECURSE "${unpacked}")
        file(ARCHIVE_EXTRACT INPUT "${tarball}" DESTINATION "${unpacked}")
        file(WRITE "${stamp}" "${VELMORA_OPENCC_SHA256}")
    endif()

    set(${out} "${unpacked}/package" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT VELMORA_OPENCC_CACHE)
        message(FATAL_ERROR "Name the folder to fetch into with -DVELMORA_OPENCC_CACHE=DIR")
    endif()
    velmora_opencc_package(package)
    message(STATUS "OpenCC ${VELMORA_OPENCC_VERSION}: ${package}")
endif()
