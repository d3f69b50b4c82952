# Helpers shared by the program folders.

include(GNUInstallDirs)

set(SOLVER_PROGRAMS "" CACHE INTERNAL "")

# add_solver(NAME CORE sources... TESTS sources...): the program NAME. Its
# logic and loop, the CORE sources, form the library NAME_core, which
# main.cc, the unit TESTS (which may also run the built program) and the
# fuzz target fuzz.cc use. The program is installed with its manual page
# NAME.1, and its worked example is a test labelled example.
function(add_solver name)
  cmake_parse_arguments(ARG "" "" "CORE;TESTS" ${ARGN})
  add_library(${name}_core STATIC ${ARG_CORE})
  target_link_libraries(${name}_core PUBLIC driver numeric)
  add_executable(${name} main.cc)
  target_link_libraries(${name} PRIVATE ${name}_core $<TARGET_NAME_IF_EXISTS:platform_heap>)
  set(SOLVER_PROGRAMS ${SOLVER_PROGRAMS} ${name} CACHE INTERNAL "")
  if(WIN32)
    install_for_windows(${name})
  else()
    install_for_unix(${name})
  endif()
  # ctest puts the emulator of a cross build only before a program it
  # runs itself, so the example's script is given it.
  add_test(NAME ${name}.example
           COMMAND sh ${PROJECT_SOURCE_DIR}/e2e/show_example.sh ${CMAKE_CURRENT_SOURCE_DIR}/cases/example
                   ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}>)
  set_tests_properties(${name}.example PROPERTIES LABELS example)
  add_unit_tests(${name}_test SOURCES ${ARG_TESTS} LIBS ${name}_core e2e testkit)
  if(BUILD_TESTING)
    add_dependencies(${name}_test ${name})
  endif()
  add_fuzz_target(fuzz_${name} fuzz.cc LIBS ${name}_core testkit)
endfunction()

# The program and its manual page, compressed, where a Unix system keeps
# them.
function(install_for_unix name)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # A stripped install (the package's) also drops what Debian's dh_strip
  # drops: the compilers' version strings (.comment) and .note, which
  # nothing reads when the program runs.
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${name}>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
  set(page ${CMAKE_CURRENT_SOURCE_DIR}/${name}.1)
  if(EXISTS ${page})
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.1.gz)
    add_custom_command(OUTPUT ${compressed} COMMAND gzip -9 -n -c ${page} > ${compressed}
                       DEPENDS ${page} VERBATIM)
    add_custom_target(${name}_manual ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endfunction()

# A Windows user's zip holds each program beside its manual page as plain
# text (groff's ASCII output without the overstrikes of bold and
# underline), since Windows has no reader of manual pages.
function(install_for_windows name)
  install(TARGETS ${name} RUNTIME DESTINATION .)
  set(page ${CMAKE_CURRENT_SOURCE_DIR}/${name}.1)
  set(text ${CMAKE_CURRENT_BINARY_DIR}/${name}.txt)
  add_custom_command(OUTPUT ${text} COMMAND groff -man -Tascii -P-cbou ${page} > ${text}
                     DEPENDS ${page} VERBATIM)
  add_custom_target(${name}_manual ALL DEPENDS ${text})
  install(FILES ${text} DESTINATION .)
endfunction()

# add_unit_tests(NAME SOURCES... LIBS libs...): a GoogleTest binary.
function(add_unit_tests name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main $<TARGET_NAME_IF_EXISTS:platform_heap>)
  target_compile_definitions(${name} PRIVATE BINARY_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
                                             SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # Listed when the tests run, so that recorded cases added since the last
  # build are run too. Named after the program (squarepath_test gives
  # squarepath.*), as suites of the same name appear in several programs.
  string(REGEX REPLACE "_test$" "" program ${name})
  # A test that runs for minutes has gone wrong (a time that grows with the
  # square of its input, say): no test here needs more than seconds.
  gtest_discover_tests(${name} TEST_PREFIX ${program}. DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST
                       PROPERTIES TIMEOUT 300)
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
