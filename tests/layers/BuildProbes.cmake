# Builds the two probe files of this folder in the build tree BUILD_DIR; fails unless the one
# with a platform header compiles and the one with a host header fails on that header.
function(build_probe target)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(status ${status} PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

build_probe(VORLayersPlatformHeaderProbe)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "A plug-in file with a platform header does not compile:\n${output}")
endif()
build_probe(VORLayersHostHeaderProbe)
if(status EQUAL 0)
  message(FATAL_ERROR "A plug-in file that includes features/VORDocument.h compiles: the plug-in sees the host's headers")
endif()
if(NOT output MATCHES "features/VORDocument.h")
  message(FATAL_ERROR "The probe with a host header failed, but not on that header:\n${output}")
endif()
message(STATUS "The plug-in's files see the platform and their own folders, not the host")
