# Runs one end-to-end macro through gridset run, as a user runs it, with a fresh defaults store.
#   cmake -DGRIDSET=... -DMACRO=... -DWORKDIR=... -DSTYLE=old|new -P RunMacro.cmake
# The macro runs from a copy in WORKDIR, emptied first, so that the files it writes (value files,
# saved documents, the defaults store) stay out of the sources and apart from other runs.
# A macro may ask for more options of gridset in comment lines of its own:
#   # options: --lang keys --unit in
# and for the exit status it must end with (default 0), for macros that show a failure:
#   # status: 1
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
get_filename_component(macro_name "${MACRO}" NAME)
file(COPY "${MACRO}" DESTINATION "${WORKDIR}")
set(DEFAULTS "${WORKDIR}/defaults.json")
file(STRINGS "${MACRO}" option_lines REGEX "^# options:")
set(extra)
foreach(line IN LISTS option_lines)
  string(REGEX REPLACE "^# options:[ ]*" "" words "${line}")
  separate_arguments(words UNIX_COMMAND "${words}")
  list(APPEND extra ${words})
endforeach()
file(STRINGS "${MACRO}" status_lines REGEX "^# status:")
set(expected_status 0)
if(status_lines)
  list(GET status_lines 0 status_line)
  string(REGEX REPLACE "^# status:[ ]*" "" expected_status "${status_line}")
endif()
execute_process(
  COMMAND "${GRIDSET}" run --verbose --manipulator ${STYLE} --defaults "${DEFAULTS}" ${extra} "${WORKDIR}/${macro_name}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT "${status}" STREQUAL "${expected_status}")
  message(FATAL_ERROR "gridset run ${MACRO} ended with ${status}, not ${expected_status}\n${out}\n${err}")
endif()
