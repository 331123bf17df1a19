# OpenCC (Apache-2.0), the Simplified-to-Traditional conversion under the
# names in Traditional characters. Whatever the platform, it gives:
#
#   velmora::opencc           the target to link: OpenCC's C++ API, included
#                             as <opencc/MarisaDict.hpp>, <opencc/DictGroup.hpp>...
#   VELMORA_OPENCC_DATA_DIR   the folder of the dictionaries the build and its
#                             tests load (each user passes it on as a compile
#                             definition of its own)
#   VELMORA_OPENCC_DICTIONARIES  their names: each is <name>.ocd2 in that folder
#
# On Linux both come from Debian: libopencc-dev, and the dictionaries
# libopencc-data installs, which the .deb's dependency on libopencc1.1 brings
# along. For Windows, OpenCC is built here as a static library from its
# published source, the npm registry's package of it, which also holds the
# dictionaries' text; Debian's opencc_dict compiles them into
# ${CMAKE_BINARY_DIR}/opencc, the folder the Windows packages install beside
# the programs as opencc\.

set(VELMORA_OPENCC_DICTIONARIES STPhrases STCharacters TWVariants HKVariants)
include(${CMAKE_CURRENT_LIST_DIR}/OpenCCPackage.cmake)

function(velmora_opencc_from_debian)
    # The include folder is the one above opencc/, so that OpenCC's headers,
    # named as a C++ program would (Config.hpp, Exception.hpp...), never stand
    # in for a header of ours; pkg-config's own flags would name opencc/ itself.
    find_package(PkgConfig QUIET)
    if(PkgConfig_FOUND)
        pkg_check_modules(PC_OPENCC QUIET opencc)
    endif()
    find_path(VELMORA_OPENCC_INCLUDE_DIR opencc/MarisaDict.hpp HINTS ${PC_OPENCC_INCLUDEDIR})
    find_library(VELMORA_OPENCC_LIBRARY NAMES opencc HINTS ${PC_OPENCC_LIBDIR} ${PC_OPENCC_LIBRARY_DIRS})
    if(NOT VELMORA_OPENCC_INCLUDE_DIR OR NOT VELMORA_OPENCC_LIBRARY)
        message(FATAL_ERROR
            "OpenCC's C++ headers or library not found (opencc/MarisaDict.hpp: "
            "${VELMORA_OPENCC_INCLUDE_DIR}; libopencc: ${VELMORA_OPENCC_LIBRARY}). "
            "On Debian: bash scripts/deps.sh libopencc-dev")
    endif()
    add_library(velmora::opencc UNKNOWN IMPORTED GLOBAL)
    set_target_properties(velmora::opencc PROPERTIES
        IMPORTED_LOCATION "${VELMORA_OPENCC_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${VELMORA_OPENCC_INCLUDE_DIR}")

    set(VELMORA_OPENCC_DATA_DIR /usr/share/opencc CACHE PATH
        "Folder of OpenCC's compiled dictionaries (.ocd2)")
    set(missing "")
    foreach(dictionary IN LISTS VELMORA_OPENCC_DICTIONARIES)
        if(NOT EXISTS "${VELMORA_OPENCC_DATA_DIR}/${dictionary}.ocd2")
            list(APPEND missing "${VELMORA_OPENCC_DATA_DIR}/${dictionary}.ocd2")
        endif()
    endforeach()
    if(missing)
        list(JOIN missing ", " missing)
        message(FATAL_ERROR
            "OpenCC's dictionaries are missing: ${missing}. "
            "On Debian they come with libopencc-data: bash scripts/deps.sh libopencc-dev")
    endif()
    message(STATUS "OpenCC: ${VELMORA_OPENCC_LIBRARY}, dictionaries in ${VELMORA_OPENCC_DATA_DIR}")
endfunction()

function(velmora_opencc_from_source)
    velmora_opencc_package(package)
    # For scripts/package-windows.sh, which ships the package's LICENSE.
    set(VELMORA_OPENCC_PACKAGE_DIR "${package}" CACHE INTERNAL "The unpacked OpenCC package")
    set(source "${package}/src")
    set(marisa "${package}/deps/marisa-0.2.6")

    # The library's sources are compiled from a copy whose opencc_config.h
    # leaves out the Darts dictionaries (.ocd): they need darts-clone, whose
    # licence the package does not carry, and Velmora loads only .ocd2 files,
    # which marisa reads. A header includes opencc_config.h from its own
    # folder first, so only a copy can change it.
    set(copy "${CMAKE_BINARY_DIR}/opencc-source")
    file(GLOB files "${source}/*.cpp" "${source}/*.hpp" "${source}/*.h")
    list(FILTER files EXCLUDE REGEX "/opencc_config\\.h$")
    file(COPY ${files} DESTINATION "${copy}")
    file(CONFIGURE OUTPUT "${copy}/opencc_config.h"
        CONTENT "#pragma once\n// Built for Velmora: OPENCC_ENABLE_DARTS left undefined.\n")

    # The library as the package's Node binding builds it (node/opencc.cc,
    # node/marisa.cc): no command-line tools, tests or bindings.
    set(opencc_sources
        Config.cpp Conversion.cpp ConversionChain.cpp Converter.cpp Dict.cpp
        DictConverter.cpp DictEntry.cpp DictGroup.cpp Lexicon.cpp MarisaDict.cpp
        MaxMatchSegmentation.cpp Segmentation.cpp SerializedValues.cpp TextDict.cpp
        UTF8Util.cpp)
    list(TRANSFORM opencc_sources PREPEND "${copy}/")
    set(marisa_sources
        agent.cc keyset.cc trie.cc
        grimoire/io/mapper.cc grimoire/io/reader.cc grimoire/io/writer.cc
        grimoire/trie/louds-trie.cc grimoire/trie/tail.cc
        grimoire/vector/bit-vector.cc)
    list(TRANSFORM marisa_sources PREPEND "${marisa}/lib/marisa/")

    # Users include <opencc/X.hpp>, as from Debian's /usr/include: the headers go
    # into an opencc/ folder of their own.
    set(include_dir "${CMAKE_BINARY_DIR}/opencc-include")
    file(GLOB headers "${copy}/*.hpp" "${copy}/*.h")
    file(COPY ${headers} DESTINATION "${include_dir}/opencc")

    add_library(velmora_opencc STATIC ${opencc_sources} ${marisa_sources})
    add_library(velmora::opencc ALIAS velmora_opencc)
    set_target_properties(velmora_opencc PROPERTIES
        CXX_STANDARD 17
        CXX_EXTENSIONS OFF
        OUTPUT_NAME opencc)
    target_include_directories(velmora_opencc
        PRIVATE
            "${copy}"
            "${package}/deps/rapidjson-1.1.0"
            "${marisa}/include"
            "${marisa}/lib")
    # A system folder to its users, as /usr/include is on Linux: our warnings
    # stop at OpenCC's headers.
    target_include_directories(velmora_opencc SYSTEM INTERFACE "${include_dir}")
    # Without Opencc_BUILT_AS_STATIC OpenCC's headers declare its classes
    # dllimport, for the library and its users alike.
    target_compile_definitions(velmora_opencc
        PUBLIC Opencc_BUILT_AS_STATIC
        PRIVATE VERSION="${VELMORA_OPENCC_VERSION}")
    # Someone else's code: its warnings are not ours to fix.
    target_compile_options(velmora_opencc PRIVATE -w)

    # The dictionaries, compiled from the package's text by the host's opencc_dict
    # (Debian's opencc package): the .ocd2 format is the same on every platform.
    find_program(VELMORA_OPENCC_DICT opencc_dict)
    if(NOT VELMORA_OPENCC_DICT)
        message(FATAL_ERROR
            "opencc_dict, which compiles OpenCC's dictionaries, not found: bash scripts/deps.sh opencc")
    endif()
    set(VELMORA_OPENCC_DATA_DIR "${CMAKE_BINARY_DIR}/opencc" PARENT_SCOPE)
    set(data_dir "${CMAKE_BINARY_DIR}/opencc")
    set(dictionaries "")
    foreach(dictionary IN LISTS VELMORA_OPENCC_DICTIONARIES)
        set(text "${package}/data/dictionary/${dictionary}.txt")
        set(compiled "${data_dir}/${dictionary}.ocd2")
        add_custom_command(
            OUTPUT "${compiled}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${data_dir}"
            COMMAND "${VELMORA_OPENCC_DICT}" -i "${text}" -o "${compiled}" -f text -t ocd2
            DEPENDS "${text}"
            COMMENT "OpenCC dictionary ${dictionary}.ocd2"
            VERBATIM)
        list(APPEND dictionaries "${compiled}")
    endforeach()
    add_custom_target(velmora_opencc_dictionaries ALL DEPENDS ${dictionaries})
    # Whatever links OpenCC finds the dictionaries made before it runs.
    add_dependencies(velmora_opencc velmora_opencc_dictionaries)
    message(STATUS "OpenCC ${VELMORA_OPENCC_VERSION}: built from ${package}, dictionaries in ${data_dir}")
endfunction()

if(WIN32)
    velmora_opencc_from_source()
else()
    velmora_opencc_from_debian()
endif()

# velmora_dictionaries_beside(TARGET): on Windows the programs read the
# dictionaries from an opencc folder beside them (NameConverter::
# DefaultFolder), so each program and test that writes names in Traditional
# characters gets a copy beside it, and runs from the build as installed.
# Elsewhere the dictionaries have their own folder and nothing is copied.
function(velmora_dictionaries_beside target)
    if(NOT WIN32)
        return()
    endif()
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${VELMORA_OPENCC_DATA_DIR} $<TARGET_FILE_DIR:${target}>/opencc
        VERBATIM)
    if(TARGET velmora_opencc_dictionaries)
        add_dependencies(${target} velmora_opencc_dictionaries)
    endif()
endfunction()
