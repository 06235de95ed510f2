# Run by ctest: cmake --install into PREFIX, then the installed files and a lint
# of the man page. Expects BUILD_DIR, PREFIX and MAN_PAGE.
file(REMOVE_RECURSE ${PREFIX})

execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
endif()

foreach(path bin/quorvex share/man/man1/quorvex.1 share/doc/quorvex/notes)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# The installed program runs: without arguments it shows the usage text.
execute_process(
  COMMAND ${PREFIX}/bin/quorvex
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_QUIET)
if(NOT status EQUAL 1 OR NOT output MATCHES "^usage: quorvex")
  message(FATAL_ERROR "installed quorvex did not show its usage (status ${status}):\n${output}")
endif()

# The installed copy is the page from the sources.
file(READ ${MAN_PAGE} source_page)
file(READ ${PREFIX}/share/man/man1/quorvex.1 installed_page)
if(NOT source_page STREQUAL installed_page)
  message(FATAL_ERROR "the installed man page differs from man/quorvex.1")
endif()

# Lint: mandoc when present, else groff with every warning on. Either must be silent.
find_program(MANDOC mandoc)
find_program(GROFF groff)
if(MANDOC)
  set(lint_command ${MANDOC} -T lint -W all ${PREFIX}/share/man/man1/quorvex.1)
elseif(GROFF)
  set(lint_command ${GROFF} -ww -z -man ${PREFIX}/share/man/man1/quorvex.1)
else()
  message(FATAL_ERROR "neither mandoc nor groff is installed to lint the man page")
endif()
execute_process(
  COMMAND ${lint_command}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "man page lint (${lint_command}) reported (${status}):\n${output}")
endif()

file(REMOVE_RECURSE ${PREFIX})
