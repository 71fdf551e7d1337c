// noise(): the radio noise of ITU-R P.372 at a receiving place, month and
// hour, for each frequency of a number or an array, as the noise columns of
// the command line name its figures.
#pragma once

#include <pybind11/pybind11.h>

namespace pathcalc::python {

void defineNoise(pybind11::module_& m);

}  // namespace pathcalc::python
