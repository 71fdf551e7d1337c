// The terrain table: 18 ground types, each with a description and the
// ground constants R (resistivity) and K (relative permittivity).
#pragma once

namespace pathcalc {

// Fills CS.T[1..18] with the 69-character descriptions.
void SOILDESCRIPTIONS();

// Sets CS.R and CS.K for terrain CS.N; a number outside 1..18 changes nothing.
void SOILLOOKUPTABLE();

}  // namespace pathcalc
