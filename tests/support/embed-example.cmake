# Installs the build into a scratch prefix, builds examples/embed against the
# installed package and runs it on the sample page: the package is complete
# and usable by a host outside this tree. Run by ctest (embed_example).
#   cmake -DBUILD=... -DSOURCE=... -DWORK=... [-DFLAGS=...] [-DLAUNCHER=...] -P embed-example.cmake

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nfailed (${rc}):\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix)
foreach(f lib/cmake/zelattr/zelattrConfig.cmake include/zelattr/framework/eBook.h
          include/zelattr/resources/ids/images.h share/zelattr/resources/images.zrc)
  if(NOT EXISTS ${WORK}/prefix/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

# The example's build folder stays between runs, so only a changed library
# relinks it.
set(configure ${CMAKE_COMMAND} -S ${SOURCE}/examples/embed -B ${WORK}/build -G Ninja
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_PREFIX_PATH=${WORK}/prefix)
if(FLAGS)
  list(APPEND configure "-DCMAKE_CXX_FLAGS=${FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${FLAGS}")
endif()
if(LAUNCHER)
  list(APPEND configure -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
run(${configure})
run(${CMAKE_COMMAND} --build ${WORK}/build)

run(${WORK}/build/embed-example ${SOURCE}/examples/sample.html img "set IDC_IMG_ALT \"embedded\"" ok)
if(NOT out MATCHES "alt=['\"]embedded['\"]")
  message(FATAL_ERROR "the example did not write the new ALT:\n${out}")
endif()
string(FIND "${out}" "<h1 align=center>" untouched)
if(untouched EQUAL -1)
  message(FATAL_ERROR "the example changed what it did not edit:\n${out}")
endif()
