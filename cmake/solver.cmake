# Helpers shared by the program folders.

include(GNUInstallDirs)

set(SOLVER_PROGRAMS "" CACHE INTERNAL "")

# add_solver(NAME SOURCES...): the program NAME from its main source, linked
# against NAME_core; installs it with its manual page NAME.1 (compressed, as
# Debian ships pages) and registers its worked example as a test labelled
# example.
function(add_solver name main_source)
  add_executable(${name} ${main_source})
  target_link_libraries(${name} PRIVATE ${name}_core)
  # Without the C++ runtime to load and relocate, a release program starts in
  # half the time, which shows on short inputs.
  target_link_options(${name} PRIVATE "$<$<CONFIG:Release>:-static-libstdc++;-static-libgcc>")
  set(SOLVER_PROGRAMS ${SOLVER_PROGRAMS} ${name} CACHE INTERNAL "")
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set(page ${CMAKE_CURRENT_SOURCE_DIR}/${name}.1)
  if(EXISTS ${page})
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.1.gz)
    add_custom_command(OUTPUT ${compressed} COMMAND gzip -9 -n -c ${page} > ${compressed}
                       DEPENDS ${page} VERBATIM)
    add_custom_target(${name}_manual ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
  add_test(NAME ${name}.example
           COMMAND sh ${PROJECT_SOURCE_DIR}/e2e/show_example.sh $<TARGET_FILE:${name}>
                   ${CMAKE_CURRENT_SOURCE_DIR}/cases/example)
  set_tests_properties(${name}.example PROPERTIES LABELS example)
endfunction()

# add_unit_tests(NAME SOURCES... LIBS libs...): a GoogleTest binary.
function(add_unit_tests name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE BINARY_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
                                             SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# add_fuzz_target(NAME SOURCE LIBS libs...): a libFuzzer binary, built only
# with BUILD_FUZZERS (the fuzz preset).
function(add_fuzz_target name source)
  if(NOT BUILD_FUZZERS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
