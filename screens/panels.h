// The calculation screen: the input panel (lines 1-3) with its six entry
// prompts, and the results panel (lines 4-22) with the terrain line.
#pragma once

#include <cstdint>

namespace pathcalc {

// Input panel: clears it and writes the six labels.
void INPUTSCREEN();
// Each asks for one input on the prompt line, limits it and echoes it.
void ENTERKM();
void ENTERTERRAIN();
void ENTERF();
void ENTERWATTS();
void ENTERTEFF();
void ENTERREFF();

// Echoes of the inputs into their fields, in the colours of the open panel.
void echoKm();
void echoTerrain();
void echoF();
void echoWatts();

// The model the results panel shows: the classic one, or ITU-R P.368 for
// the same inputs. It stays until it is changed, through every entry.
enum class PanelModel : std::uint8_t { classic, p368 };
void setPanelModel(PanelModel model);
PanelModel panelModel();

// Results panel: clears it and writes the labels.
void OUTPUTSCREEN();
// Writes the terrain line, every result and the warning line: the
// overflow, or more power received than sent.
void DISPLAYRESULTS();
// The red terrain line: " Terrain: " and the description of terrain N.
void terrainLine();

}  // namespace pathcalc
