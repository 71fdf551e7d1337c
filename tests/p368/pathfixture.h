// The P.368 tests' paths: the reference set's grounds by name, a path built
// from its inputs, and a prediction that must not be refused.
#pragma once

#include "accuracy/grounds.h"
#include "p368/p368.h"

#include <gtest/gtest.h>

namespace pathcalc::p368::fixture {

struct Ground {
    double epsilon, sigma;
};
constexpr Ground ground(accuracy::ReferenceGround g) { return {g.permittivity, g.conductivity}; }

// Sea to very dry ground, from the reference set.
constexpr Ground sea = ground(accuracy::seaWater), brackish = ground(accuracy::lowSalinitySea),
                 freshWater = ground(accuracy::freshWater), wetGround = ground(accuracy::wetGround),
                 land = ground(accuracy::land), mediumDry = ground(accuracy::mediumDryGround),
                 dry = ground(accuracy::dryGround), veryDry = ground(accuracy::veryDryGround);

// Over the effective radius unless told, unlike Path itself: most of the
// tests hold the method to Fock's series, in Arb or in the validation set,
// which belong to that atmosphere.
inline Path makePath(double f, double km, Ground g, double h1 = 0, double h2 = 0,
                     Polarization pol = Polarization::vertical,
                     Atmosphere atmosphere = Atmosphere::effectiveRadius) {
    Path p;
    p.frequencyMHz = f;
    p.distanceKm = km;
    p.epsilon = g.epsilon;
    p.sigma = g.sigma;
    p.txHeightM = h1;
    p.rxHeightM = h2;
    p.polarization = pol;
    p.atmosphere = atmosphere;
    return p;
}

inline Result run(const Path& p) {
    const Prediction r = predict(p);
    EXPECT_TRUE(r.error.empty()) << r.error;
    return r.result;
}

}  // namespace pathcalc::p368::fixture
