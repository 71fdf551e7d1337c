// The inputs as each model takes them: the ground's constants, the P.368
// path with the radiated power, and the method's word on the inputs.
#include "path/inputs.h"

#include "model/terrain.h"
#include "p368/prepared.h"

namespace pathcalc::path {

p368::Path p368PathOf(const PathInputs& in, const GroundConstants& g, double km) {
    p368::Path path;
    path.frequencyMHz = in.frequencyMHz;
    path.distanceKm = km;
    path.txHeightM = in.txHeightM;
    path.rxHeightM = in.rxHeightM;
    path.polarization = in.polarization;
    path.epsilon = g.permittivity;
    path.sigma = g.conductivitySPerM;
    path.ns = in.ns;
    path.atmosphere = in.atmosphere;
    path.scaleHeightKm = in.scaleHeightKm;
    path.powerW = in.powerW * in.txEfficiency / 100;
    return path;
}

GroundConstants groundOf(const PathInputs& in) {
    planning::Ground g;
    g.terrain = in.terrain;
    g.sigma = in.sigma;
    g.epsilon = in.epsilon;
    return groundOf(g);
}

GroundConstants groundOf(const planning::Ground& g) {
    if (g.terrain == 0) return {1 / g.sigma, g.epsilon, g.sigma};
    const TerrainGround t = terrainGround(g.terrain);
    return {t.resistivityOhmM, t.permittivity, t.conductivitySPerM()};
}

std::string_view p368Refusal(const PathInputs& in) {
    if (!p368FrequencyMHz.contains(in.frequencyMHz)) return {};  // its cells stay empty
    // Preparing the path finds no modes yet: only its inputs are checked.
    return p368::PreparedPath(p368PathOf(in, groundOf(in), 1)).error();
}

}  // namespace pathcalc::path
