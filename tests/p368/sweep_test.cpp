// Never a NaN, an infinity or a runaway iteration in the valid ranges: a
// dense sweep over their corners (and a few points inside), both
// solutions, both polarizations. The residue series over the effective
// radius must converge within its bounded number of terms wherever it is
// used (the exponential atmosphere's corners: exponential_physics_test).
#include "p368/p368.h"
#include "p368/parameters.h"
#include "p368/residue.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pathcalc::p368 {
namespace {

TEST(Sweep, EveryCornerGivesFiniteResults) {
    for (const double f : {0.01, 0.7, 30.0})
        for (const double km : {0.001, 0.01, 1.0, 30.0, 100.0, 371.0, 1000.0, 10000.0})
            for (const double sigma : {1e-5, 1e-3, 0.1, 5.0})
                for (const double epsilon : {1.0, 4.0, 30.0, 90.0})
                    for (const double h1 : {0.0, 50.0})
                        for (const double h2 : {0.0, 17.0, 50.0})
                            for (const double ns : {250.0, 400.0})
                                for (const Polarization pol :
                                     {Polarization::vertical, Polarization::horizontal}) {
                                    Path p;
                                    p.frequencyMHz = f;
                                    p.distanceKm = km;
                                    p.sigma = sigma;
                                    p.epsilon = epsilon;
                                    p.txHeightM = h1;
                                    p.rxHeightM = h2;
                                    p.ns = ns;
                                    p.polarization = pol;
                                    p.atmosphere = Atmosphere::effectiveRadius;
                                    const Prediction r = predict(p);
                                    ASSERT_TRUE(r.error.empty()) << r.error;
                                    ASSERT_TRUE(std::isfinite(r.result.fieldDbuVm) &&
                                                std::isfinite(r.result.basicLossDb) &&
                                                std::isfinite(r.result.rxPowerDbm))
                                        << f << " MHz, " << km << " km, sigma " << sigma
                                        << ", epsilon " << epsilon << ", heights " << h1 << ", "
                                        << h2 << ", Ns " << ns;
                                    const bool far = km >= switchingDistanceKm(f);
                                    EXPECT_EQ(r.result.method,
                                              far ? Method::residueSeries : Method::flatEarth);
                                    if (far) {
                                        const PathParameters q = pathParameters(p);
                                        const SeriesSum s = residueSeries(q);
                                        EXPECT_TRUE(s.converged) << f << " MHz, " << km << " km";
                                        EXPECT_LE(s.terms, maxResidueTerms);
                                        EXPECT_TRUE(r.result.converged) << "the result says so";
                                    }
                                }
}

}  // namespace
}  // namespace pathcalc::p368
