# A dependency provider for cross builds: answers find_package(GTest) by
# building GoogleTest from the sources Debian's googletest package installs
# in /usr/src/googletest, for the target, as part of the build. The project's
# own find_package calls stay as they are; every other package is looked for
# as usual.

set(VELMORA_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources to build for the target")

macro(velmora_provide_googletest method package)
    if("${package}" STREQUAL "GTest" AND EXISTS "${VELMORA_GOOGLETEST_SOURCE}/CMakeLists.txt")
        if(NOT TARGET GTest::gtest_main)
            set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
            set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
            add_subdirectory(${VELMORA_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/_deps/googletest
                             EXCLUDE_FROM_ALL)
        endif()
        set(GTest_FOUND TRUE)
    endif()
endmacro()

cmake_language(SET_DEPENDENCY_PROVIDER velmora_provide_googletest SUPPORTED_METHODS FIND_PACKAGE)
