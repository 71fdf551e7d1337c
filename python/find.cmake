# Whether the Python module can be built: Debian's interpreter with its
# headers (python3-dev), pybind11 (pybind11-dev) and numpy (python3-numpy).
# Sets PATHCALC_PYTHON, and says why not when it cannot.
set(Python3_EXECUTABLE /usr/bin/python3 CACHE FILEPATH
    "The Python the module is built for and tested with: Debian's, where its packages go")
set(PATHCALC_PYTHON OFF)
find_package(Python3 COMPONENTS Interpreter Development.Module QUIET)
if(NOT Python3_FOUND)
  set(pathcalcPythonMissing "python3-dev")
else()
  find_package(pybind11 CONFIG QUIET)
  execute_process(COMMAND ${Python3_EXECUTABLE} -c "import numpy"
                  RESULT_VARIABLE numpyMissing OUTPUT_QUIET ERROR_QUIET)
  if(NOT pybind11_FOUND)
    set(pathcalcPythonMissing "pybind11-dev")
  elseif(numpyMissing)
    set(pathcalcPythonMissing "python3-numpy")
  else()
    set(PATHCALC_PYTHON ON)
  endif()
endif()
if(NOT PATHCALC_PYTHON)
  message(STATUS "The Python module is left out: it needs ${pathcalcPythonMissing}")
endif()
# For make install, which builds the module with the program where it is built.
set(PATHCALC_PYTHON ${PATHCALC_PYTHON} CACHE INTERNAL "Whether the Python module is built")
