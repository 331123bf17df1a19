# Shared build settings for every target of the project.

add_library(velmora_warnings INTERFACE)
target_compile_options(velmora_warnings INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Werror=return-type>)

include(GoogleTest)

# velmora_add_test(NAME SOURCES ... LIBS ... [GTEST] [GUI])
# One test executable. GoogleTest cases are registered one by one in CTest;
# any other executable is one CTest test. GUI tests run on the offscreen
# platform, so no display is needed.
function(velmora_add_test name)
    cmake_parse_arguments(ARG "GTEST;GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} velmora_warnings)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    set(environment "")
    if(ARG_GUI)
        set(environment "QT_QPA_PLATFORM=offscreen")
    endif()
    if(ARG_GTEST)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${environment}")
    else()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    endif()
endfunction()
