// noise(): the radio noise of ITU-R P.372 at a receiving place, month and
// hour, for each frequency of a number or an array, as pathcalc noise gives
// it, its keywords the command's options.
#pragma once

#include "python/calls.h"

#include <pybind11/pybind11.h>

namespace pathcalc::python {

// The result class of noise().
void defineNoiseResult(pybind11::module_& m);

pybind11::object noiseRows(const Function& f, const Arguments& a);

}  // namespace pathcalc::python
