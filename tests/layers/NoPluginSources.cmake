# Fails when FOUND ("TARGET: SOURCE|..."), the plug-in sources that targets other than the
# plug-in's own compile, is not empty.
if(NOT FOUND STREQUAL "")
  string(REPLACE "|" "\n  " list "${FOUND}")
  message(FATAL_ERROR "Targets other than the plug-in's compile plug-in sources (link VORGuiGridSetCode instead):\n  ${list}")
endif()
message(STATUS "Only the plug-in's library and module compile the plug-in's sources")
