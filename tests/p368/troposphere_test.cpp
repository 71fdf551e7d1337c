// The modes of the exponential atmosphere, checked three ways: in the
// flattened limit of a linear profile they must be Fock's (roots placed by
// Arb's arithmetic, residues from Arb's Airy functions); for the
// exponential profile against a second, independent integration of the
// radial equation (fourth-order Runge-Kutta in long double at a fixed step
// of 1/1000, its own secant iteration for the root and the normalization
// integral carried along as a third unknown, not taken from the identity
// the solver uses), which also counts the roots under the steepest layers
// so that none is missed; and without refractivity against the sphere's
// exact modes in Arb.
#include "p368/troposphere.h"
#include "oracle.h"
#include "p368/exponential.h"
#include "p368/parameters.h"
#include "pathfixture.h"
#include "sphereoracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace pathcalc::p368 {
namespace {

constexpr double pi = std::numbers::pi;
const Complex omega = std::polar(1.0, -pi / 3);

using fixture::Ground;

PathParameters trueRadius(double f, Ground g, Polarization pol, double h1 = 0, double h2 = 0) {
    return trueRadiusParameters(fixture::makePath(f, 100, g, h1, h2, pol));
}

// Fock's height gain Ai(-tau + y e^(i pi/3)) / Ai(-tau), from Arb. Near a
// zero of Ai (|Q|^2 > |tau|) Ai(-tau) is taken as -Ai'(-tau) / Q, equal to
// it at the root and not sensitive to the root's last digits.
Complex fockGain(Complex tau, Complex q, double y) {
    if (y <= 0) return 1;
    const Complex qq = q * omega;
    const Airy top = oracle::airy(-tau + y * std::conj(omega)), ground = oracle::airy(-tau);
    const Complex atGround = std::norm(qq) > std::abs(tau) ? -ground.aiPrime / qq : ground.ai;
    return top.ai / atGround * std::exp(top.scale - ground.scale);
}

// A linear profile (no refractivity) with M^2 so large that the metric is
// 1: the equation is Airy's and the modes must be Fock's, for grounds from
// sea to very dry at both ends of the band and both polarizations (|q|
// from 1e-3 to 1e4), antennas at the ground and up to 50 m. The solver
// stops Newton's method at 1e-10 of tau, which leaves the residues, with
// height gains up to |q y| ~ 40, within 1e-6 (1e-5 dB).
TEST(Troposphere, TheFlattenedLinearProfileGivesFocksModes) {
    const Ground grounds[] = {{70, 5}, {15, 0.001}, {3, 1e-5}};
    for (const double f : {0.01, 1.0, 30.0})
        for (const Ground g : grounds)
            for (const Polarization pol : {Polarization::vertical, Polarization::horizontal}) {
                const PathParameters p = trueRadius(f, g, pol, 0, 50);
                Troposphere air;
                air.m2 = 1e20;
                air.refractivity = 0;
                ModeSolver solver(air, p.q, p.y1, p.y2);
                for (int s = 1; s <= 40; ++s) {
                    const TroposphereMode m = solver.next();
                    ASSERT_TRUE(m.converged) << f << " MHz, mode " << s;
                    EXPECT_LE(oracle::rootDistance(p.q, m.t), 1e-9) << f << " MHz, mode " << s;
                    EXPECT_LE(std::abs(m.rate - m.t), 1e-12 * std::abs(m.t));
                    const Complex tau = m.t * std::conj(omega);
                    const Complex fock =
                        fockGain(tau, p.q, p.y1) * fockGain(tau, p.q, p.y2) / (m.t - p.q * p.q);
                    EXPECT_LE(std::abs(m.weight - fock), 1e-6 * std::abs(fock))
                        << f << " MHz, epsilon " << g.epsilon << ", mode " << s;
                }
            }
}

// The independent integration. u_rr = P(r) u along y = r e^(-i pi/3),
// P = d^2 (t S - M^2 (n^2 - S)), written out here from the radial
// equation rather than from the solver's Taylor coefficients.
using Wide = std::complex<long double>;

struct Reference {
    long double m2, refractivity, scale;
    Wide q;  // the plane ground condition on U, written for W

    Wide potential(Wide t, Wide d, long double r) const {
        const Wide y = d * r;
        const Wide l = 1.0L + y / (2 * m2);
        const Wide metric = 1.0L / (l * l);
        const Wide layer = refractivity * std::exp(-y / scale);
        const Wide n2 = (1.0L + layer) * (1.0L + layer);
        return d * d * (t * metric - m2 * (n2 - metric));
    }
    Wide metric(Wide d, long double r) const {
        const Wide l = 1.0L + d * r / (2 * m2);
        return 1.0L / (l * l);
    }
};

struct Fine {
    Wide u, du, norm;  // u, u_r and int S u^2 dr from the top down
};

constexpr long double fineStep = 0.001L;

// From r = top (decaying WKB start) down to the ground, RK4.
Fine integrateDown(const Reference& ref, Wide tau, long double top, long double step = fineStep) {
    const Wide w(0.5L, -std::sqrt(3.0L) / 2), t = w * tau;
    Fine v{1, -std::sqrt(ref.potential(t, w, top)), 0};
    const int steps = static_cast<int>(std::ceil(top / step));
    const long double h = -top / steps;
    const auto rate = [&](long double r, const Fine& s) {
        return Fine{s.du, ref.potential(t, w, r) * s.u, ref.metric(w, r) * s.u * s.u};
    };
    long double r = top;
    for (int i = 0; i < steps; ++i) {
        const Fine k1 = rate(r, v);
        const Fine a{v.u + 0.5L * h * k1.u, v.du + 0.5L * h * k1.du, v.norm + 0.5L * h * k1.norm};
        const Fine k2 = rate(r + 0.5L * h, a);
        const Fine b{v.u + 0.5L * h * k2.u, v.du + 0.5L * h * k2.du, v.norm + 0.5L * h * k2.norm};
        const Fine k3 = rate(r + 0.5L * h, b);
        const Fine c{v.u + h * k3.u, v.du + h * k3.du, v.norm + h * k3.norm};
        const Fine k4 = rate(r + h, c);
        v.u += h / 6 * (k1.u + 2.0L * k2.u + 2.0L * k3.u + k4.u);
        v.du += h / 6 * (k1.du + 2.0L * k2.du + 2.0L * k3.du + k4.du);
        v.norm += h / 6 * (k1.norm + 2.0L * k2.norm + 2.0L * k3.norm + k4.norm);
        r += h;
    }
    v.norm = -v.norm;  // integrated downwards
    return v;
}

// u(y) / u(0) up the real axis from the ground condition.
Wide gainUp(const Reference& ref, Wide t, long double y) {
    if (y <= 0) return 1;
    Wide u = 1, du = -ref.q;
    const int steps = static_cast<int>(std::ceil(y / fineStep)) + 1;
    const long double h = y / steps;
    long double r = 0;
    for (int i = 0; i < steps; ++i) {
        const auto p = [&](long double at) { return ref.potential(t, 1, at); };
        const Wide k1u = du, k1d = p(r) * u;
        const Wide k2u = du + 0.5L * h * k1d, k2d = p(r + h / 2) * (u + 0.5L * h * k1u);
        const Wide k3u = du + 0.5L * h * k2d, k3d = p(r + h / 2) * (u + 0.5L * h * k2u);
        const Wide k4u = du + h * k3d, k4d = p(r + h) * (u + h * k3u);
        u += h / 6 * (k1u + 2.0L * k2u + 2.0L * k3u + k4u);
        du += h / 6 * (k1d + 2.0L * k2d + 2.0L * k3d + k4d);
        r += h;
    }
    return u;
}

struct Case {
    const char* why;
    double f;
    Ground g;
    Polarization pol;
    double h1, h2;  // m
    double ns, scaleHeightKm;
    int mode;
};

TEST(Troposphere, ModesMatchAFineIndependentIntegration) {
    const Case cases[] = {
        {"10 kHz over sea, where the layer is a tenth of the mode",
         0.01,
         {70, 5},
         Polarization::vertical,
         0,
         0,
         315,
         7.35,
         1},
        {"10 kHz, very dry ground: |q| about 2",
         0.01,
         {3, 1e-5},
         Polarization::vertical,
         0,
         0,
         315,
         7.35,
         3},
        {"1 MHz over land, the layer as thick as the mode",
         1,
         {15, 0.001},
         Polarization::vertical,
         0,
         0,
         315,
         7.35,
         1},
        {"1 MHz, a higher mode", 1, {15, 0.001}, Polarization::vertical, 0, 0, 315, 7.35, 12},
        {"30 MHz, horizontal over sea (|q| ~ 1e4), antennas up",
         30,
         {70, 5},
         Polarization::horizontal,
         50,
         20,
         315,
         7.35,
         2},
        {"100 kHz, the steepest gradient (Ns 400, H 3 km)",
         0.1,
         {22, 0.003},
         Polarization::vertical,
         10,
         0,
         400,
         3,
         1},
        {"10 MHz, the gentlest (Ns 250, H 20 km)",
         10,
         {30, 0.01},
         Polarization::vertical,
         0,
         50,
         250,
         20,
         2},
        {"1 MHz, a 1000 m mast", 1, {15, 0.001}, Polarization::vertical, 1000, 0, 315, 7.35, 3},
        {"30 MHz, 100 m and 1000 m, a higher mode",
         30,
         {15, 0.001},
         Polarization::horizontal,
         100,
         1000,
         315,
         7.35,
         20},
    };
    for (const Case& c : cases) {
        const PathParameters p = trueRadius(c.f, c.g, c.pol, c.h1, c.h2);
        ExponentialModes modes(p, c.ns, c.scaleHeightKm);
        const TroposphereMode* found = modes.mode(c.mode);
        ASSERT_NE(found, nullptr) << c.why;
        const TroposphereMode& m = *found;

        Reference ref;
        ref.m2 = static_cast<long double>(p.m) * p.m;
        ref.refractivity = c.ns * 1e-6L;
        ref.scale = p.k * c.scaleHeightKm * 1e3L / p.m;
        // u_y = -q U on U = W sqrt(a / r) is u_y = -(q - 1 / 4M^2) u on W.
        ref.q = Wide(p.q.real(), p.q.imag()) - 0.25L / ref.m2;
        const Wide w(0.5L, -std::sqrt(3.0L) / 2);
        const auto characteristic = [&](Wide tau, Fine& at) {
            at = integrateDown(ref, tau, std::max(0.0L, tau.real()) + 12);
            return at.du + ref.q * w * at.u;
        };
        // The secant method from two starts beside the solver's root.
        const Complex solverTau = m.t * std::conj(omega);
        Wide a(solverTau.real(), solverTau.imag()), b = a * (1.0L + 1e-4L);
        Fine at{};
        Wide fa = characteristic(a, at), fb = characteristic(b, at);
        for (int i = 0; i < 20 && std::abs(b - a) > 1e-15L * std::abs(b); ++i) {
            const Wide next = b - fb * (b - a) / (fb - fa);
            a = b;
            fa = fb;
            b = next;
            fb = characteristic(b, at);
        }
        EXPECT_LE(std::abs(b - Wide(solverTau.real(), solverTau.imag())), 1e-9L * std::abs(b))
            << c.why;
        const Wide t = w * b;
        const Wide weight =
            at.u * at.u / (w * at.norm) * gainUp(ref, t, p.y1) * gainUp(ref, t, p.y2);
        const Complex expected(static_cast<double>(weight.real()),
                               static_cast<double>(weight.imag()));
        EXPECT_LE(std::abs(m.weight - expected), 1e-7 * std::abs(expected))
            << c.why << ": " << m.weight << " against " << expected;
    }
}

// Under a steep, strong layer the lowest roots lie far from any straight
// profile's, and Newton's method started from those found none (the
// series then had no terms: a field of -infinity at 0.56 MHz over a lossy
// ground nearly air, Ns 350, H 3 km), or found the root after the one
// sought and left one out. The solver's first roots must be all the
// roots there are, each once: by the argument principle, the independent
// integration's characteristic function F (zero at the roots) turns once
// round a circle about each root and not at all round one about the
// middle of each gap or beyond the first root. A coarser step than the
// check above serves: only F's winding counts.
int windings(const Reference& ref, Wide centre, long double radius) {
    constexpr int points = 32;
    const Wide w(0.5L, -std::sqrt(3.0L) / 2);
    const long double top =
        std::max(0.0L, centre.real() + radius) + 12 + (std::fabs(centre.imag()) + radius) / 2;
    const auto f = [&](int k) {
        const Wide tau =
            centre + std::polar(radius, 2 * std::numbers::pi_v<long double> * k / points);
        const Fine at = integrateDown(ref, tau, top, 0.04L);
        return at.du + ref.q * w * at.u;
    };
    long double turned = 0;
    Wide before = f(0);
    for (int k = 1; k <= points; ++k) {
        const Wide now = f(k);
        turned += std::arg(now / before);
        before = now;
    }
    return static_cast<int>(std::lround(turned / (2 * std::numbers::pi_v<long double>)));
}

TEST(Troposphere, UnderASteepLayerEveryRootIsFoundOnce) {
    struct SteepCase {
        const char* why;
        double f;
        Ground g;
        double ns, scaleHeightKm;
    };
    const SteepCase cases[] = {
        {"0.56 MHz, Ns 350, H 3 km: the first root was not found", 0.559, {1, 0.0085}, 350, 3},
        {"30 MHz, Ns 315, H 3 km: the fourth was found for the third", 30, {70, 5}, 315, 3},
        {"30 MHz, Ns 400, H 3 km: the first stands apart, and the second was missed",
         30,
         {70, 5},
         400,
         3},
    };
    constexpr int checked = 6;
    for (const SteepCase& c : cases) {
        const PathParameters p = trueRadius(c.f, c.g, Polarization::vertical);
        ExponentialModes modes(p, c.ns, c.scaleHeightKm);
        std::vector<Wide> tau;
        for (int s = 1; s <= 20; ++s) {
            const TroposphereMode* m = modes.mode(s);
            ASSERT_NE(m, nullptr) << c.why << ", mode " << s;
            const Complex x = m->t * std::conj(omega);
            if (s <= checked) tau.emplace_back(x.real(), x.imag());
        }
        Reference ref;
        ref.m2 = static_cast<long double>(p.m) * p.m;
        ref.refractivity = c.ns * 1e-6L;
        ref.scale = p.k * c.scaleHeightKm * 1e3L / p.m;
        ref.q = Wide(p.q.real(), p.q.imag()) - 0.25L / ref.m2;
        const Wide firstGap = tau[1] - tau[0];
        EXPECT_EQ(windings(ref, tau[0] - firstGap, 0.35L * std::abs(firstGap)), 0)
            << c.why << ": a root below the first";
        for (std::size_t i = 0; i + 1 < tau.size(); ++i) {
            const long double radius = 0.3L * std::abs(tau[i + 1] - tau[i]);
            EXPECT_EQ(windings(ref, tau[i], radius), 1) << c.why << ", root " << i + 1;
            EXPECT_EQ(windings(ref, 0.5L * (tau[i] + tau[i + 1]), radius), 0)
                << c.why << ", between roots " << i + 1 << " and " << i + 2;
        }
    }
}

// Without refractivity the flattened problem is the sphere's in a
// homogeneous atmosphere with the ground condition moved by 1 / 4M^2 (the
// plane condition on U = W sqrt(a / r)), which Arb gives exactly from the
// Riccati-Hankel functions (sphereoracle.h): the roots nu + 1/2 = ka C and
// the residues, which carry the sphere's factor C^(3/2) from
// (2 nu + 1) nu (nu + 1) and the Legendre function's (nu + 1/2)^(-1/2)
// where the plane wave's excitation has none. So the solver's metric
// S = (a / r)^2 is checked by a solution that does not use it, at 10 kHz,
// where the modes reach highest in units of the radius and the metric
// counts most; roots and weights must agree to 1e-9 and 1e-6, what the
// solver holds them to.
TEST(Troposphere, WithoutRefractivityTheModesAreTheSpheresExactOnes) {
    struct SphereCase {
        const char* why;
        double f;
        Complex q;
        std::vector<int> modes;  // those checked, in order
    };
    const SphereCase cases[] = {
        {"10 kHz over a perfect conductor", 0.01, 0, {1, 5}},
        {"10 kHz over a lossy ground, |q| about 3.6", 0.01, {2, -3}, {1, 3}},
    };
    for (const SphereCase& c : cases) {
        const double k = 2 * pi * c.f * 1e6 / speedOfLight;
        const double m = std::cbrt(k * earthRadius / 2);
        Troposphere air;
        air.m2 = m * m;
        air.refractivity = 0;
        air.scale = k * 7350 / m;
        ModeSolver solver(air, c.q, 0, 0);
        const double ka = 2 * m * m * m;
        TroposphereMode mode;
        int s = 0;
        for (const int wanted : c.modes) {
            while (s < wanted) {
                mode = solver.next();
                ++s;
                ASSERT_TRUE(mode.converged) << c.why << ", mode " << s;
            }
            // The solver's equation has nu (nu + 1) = (ka C)^2.
            const Complex cc = std::sqrt(1.0 + mode.t / air.m2);
            const Complex mu = std::sqrt(ka * cc * ka * cc + 0.25);
            const oracle::SphereMode exact = oracle::sphereMode(ka, m, c.q - 0.25 / air.m2, mu);
            // t from the exact root, to compare in the solver's units.
            const Complex t = air.m2 * ((exact.mu * exact.mu - 0.25) / (ka * ka) - 1.0);
            EXPECT_LE(std::abs(mode.t - t), 1e-9 * (1 + std::abs(t))) << c.why << ", mode " << s;
            EXPECT_LE(std::abs(mode.weight * cc * std::sqrt(cc) / exact.residue - 1.0), 1e-6)
                << c.why << ", mode " << s << ": " << mode.weight << " against " << exact.residue;
        }
    }
}

}  // namespace
}  // namespace pathcalc::p368
