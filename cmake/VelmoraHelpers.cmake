# Shared build settings for every target of the project.

add_library(velmora_warnings INTERFACE)
target_compile_options(velmora_warnings INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Werror=return-type>)

include(GoogleTest)

# velmora_add_test(NAME SOURCES ... LIBS ... [LABEL label] [GTEST] [GUI])
# One test executable. GoogleTest cases are registered one by one in CTest;
# any other executable is one CTest test. GUI tests run on the offscreen
# platform, so no display is needed. A label marks the tests for ctest -L and
# -LE.
function(velmora_add_test name)
    cmake_parse_arguments(ARG "GTEST;GUI" "LABEL" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} velmora_warnings)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    set(properties "")
    if(ARG_GUI)
        list(APPEND properties ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    endif()
    if(ARG_LABEL)
        list(APPEND properties LABELS ${ARG_LABEL})
    endif()
    if(ARG_GTEST)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
    else()
        add_test(NAME ${name} COMMAND ${name})
        if(properties)
            set_tests_properties(${name} PROPERTIES ${properties})
        endif()
    endif()
endfunction()
