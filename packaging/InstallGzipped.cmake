# velmora_install_gzipped(TARGET SOURCE DESTINATION [CONFIGURE])
# Installs SOURCE compressed as Debian wants it (gzip -9n: best compression,
# no name or time stamp inside, so builds are reproducible) to DESTINATION
# under the name of SOURCE plus .gz. With CONFIGURE, @PROJECT_VERSION@ and
# the like are filled in first. TARGET is a custom target that makes the file
# as part of the build.
function(velmora_install_gzipped target source destination)
    cmake_parse_arguments(ARG "CONFIGURE" "" "" ${ARGN})
    get_filename_component(source ${source} ABSOLUTE)
    get_filename_component(name ${source} NAME)
    set(input ${source})
    if(ARG_CONFIGURE)
        set(input ${CMAKE_CURRENT_BINARY_DIR}/${name})
        configure_file(${source} ${input} @ONLY)
    endif()
    find_program(VELMORA_GZIP gzip REQUIRED)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${output}
        COMMAND ${VELMORA_GZIP} -9nc ${input} > ${output}
        DEPENDS ${input}
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${output})
    install(FILES ${output} DESTINATION ${destination})
endfunction()
