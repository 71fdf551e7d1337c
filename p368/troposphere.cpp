// The exponential-atmosphere modes. The outgoing solution of the
// height-gain equation grows with height along the real y axis (a leaky
// wave: Im t < 0), so integrating it there in either direction loses it
// to the other solution. Along the ray y = r e^(-i pi/3) instead it decays
// (like Ai(r - tau) in Fock's case): the equation reads u_rr = P(r) u, the
// coefficients entire near the ray, and the outgoing wave is the one that
// dies out as r grows. It is the dominant one going down: started above
// the turning region from its WKB form (an error there shrinks like
// exp(-2 int sqrt P dr) on the way down) and carried to r = 0 by a
// Taylor-series integrator, it gives the characteristic function
// F(tau) = u_r(0) + Q u(0), Q = q e^(-i pi/3), tau = t e^(i pi/3), and
// with U = du/dtau (U_rr = P U + P_tau u) its derivative
// F' = U_r(0) + Q U(0). The identity (u U_r - u_r U)_r = P_tau u^2 =
// -S u^2 turns F' into the mode's normalization,
// int_0^inf S u^2 dr = u(0) F'(tau_s), so that the residue weight is
// h(y1) h(y2) u(0) / (e^(-i pi/3) F'(tau_s)), h(y) = u(y) / u(0) carried
// up the real axis from the ground. For the flattened linear
// profile (S = 1, M^2 (n^2 - 1) = 0) all of this is Fock's series:
// u = Ai(r - tau), F' = Ai(-tau) (tau + Q^2).
#include "p368/troposphere.h"

#include "p368/complexmath.h"
#include "p368/roots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace pathcalc::p368 {

namespace {

constexpr double pi = std::numbers::pi;
const Complex omega = std::polar(1.0, -pi / 3);  // y = r omega along the ray

constexpr int maxOrder = 48;       // Taylor terms of one step at most
constexpr double reach = 4;        // step times the local wavenumber
constexpr double decayRun = 9;     // r above the turning region where the start lies
constexpr int maxIterations = 40;  // Newton steps; cut ones (see solve) take more
// The Taylor steps' tolerance; the first Newton step, which moves the root
// by 1e-5 of itself or more, needs its direction only to a few digits.
constexpr double fine = 1e-17, coarse = 1e-10;

// The height-gain equation along the path y = s d (s real): u_ss = P(s) u
// with P = d^2 (t S - M^2 (n^2 - S)), S(y) = (1 + y / 2M^2)^-2 the
// spherical metric, and U_ss = P U + P_tau u for U = du/dtau,
// P_tau = d^2 e^(-i pi/3) S.
struct Ray {
    Complex d, d2;
    Complex t;
    Complex tauRate;  // d^2 e^(-i pi/3)
    Complex mu;       // -d / b: the exponent of exp(-y / b) per unit s
};

Ray makeRay(Complex d, Complex t, const Troposphere& air) {
    Ray r;
    r.d = d;
    r.d2 = d * d;
    r.t = t;
    r.tauRate = r.d2 * omega;
    r.mu = -d / air.scale;
    return r;
}

struct State {
    Complex u, du, U, dU;
};

// The Taylor coefficients of P and P_tau at s0, computed as far as a step
// asks.
class Coefficients {
public:
    Coefficients(const Ray& ray, const Troposphere& air, double s0) : ray_(ray), air_(air) {
        const Complex e = std::exp(ray.mu * s0);
        e1_ = 2 * air.refractivity * e;
        e2_ = air.refractivity * air.refractivity * e * e;
        const Complex y0 = ray.d * s0;
        const Complex a = 1.0 + y0 / (2 * air.m2);
        metric_ = 1.0 / (a * a);
        ratio_ = -ray.d / (2 * air.m2 * a);
        // M^2 (S - 1) without the cancellation of M^2 S - M^2.
        metricExcess0_ = -(y0 + y0 * y0 / (4 * air.m2)) * metric_;
        // Below 1e-18 of the rest the exponential no longer counts.
        layer_ = sizeOf(e1_) * air.m2 > 1e-18 * (1 + std::abs(y0));
        if (!layer_) e1_ = e2_ = 0;
    }
    // P_k and (P_tau)_k, called for k = 0, 1, 2, ... in order.
    std::array<Complex, 2> next(int k) {
        const Complex sk = metric_ * double(k + 1);
        Complex pk = (ray_.t + air_.m2) * sk;
        if (k == 0) pk = ray_.t * sk + metricExcess0_;
        if (layer_) {
            pk -= air_.m2 * (e1_ + e2_);
            e1_ *= ray_.mu / double(k + 1);
            e2_ *= 2.0 * ray_.mu / double(k + 1);
        }
        metric_ *= ratio_;
        return {ray_.d2 * pk, ray_.tauRate * sk};
    }

private:
    const Ray& ray_;
    const Troposphere& air_;
    Complex e1_, e2_, metric_, ratio_, metricExcess0_;
    bool layer_ = false;
};

// P, dP/ds, P_tau and dP_tau/ds at s0.
std::array<Complex, 4> potential(const Ray& ray, const Troposphere& air, double s0) {
    Coefficients c(ray, air, s0);
    const auto [p0, t0] = c.next(0);
    const auto [p1, t1] = c.next(1);
    return {p0, p1, t0, t1};
}

// One Taylor step of length h from s0; the series runs until its terms
// fall below the tolerance (relative to the values).
// fresh holds the coefficients at s0 from k = 1 on, first their k = 0.
State step(Coefficients& fresh, std::array<Complex, 2> first, double h, const State& v,
           bool derivative, double tolerance) {
    std::array<Complex, maxOrder + 1> p{}, pt{};
    std::array<Complex, maxOrder + 3> a{}, b{};
    a[0] = v.u;
    a[1] = v.du;
    b[0] = v.U;
    b[1] = v.dU;
    State out{v.u + h * v.du, v.du, v.U + h * v.dU, v.dU};
    double power = h;  // h^(n+1)
    // P's Taylor terms fall off geometrically (the metric) or faster (the
    // layer); beyond the first that no longer counts, they are left out.
    int top = maxOrder;
    const double floor = 0.01 * tolerance * (1 + sizeOf(first[0]));
    for (int n = 0; n < maxOrder; ++n) {
        if (n <= top) {
            const auto [pn, tn] = n == 0 ? first : fresh.next(n);
            p[n] = pn;
            pt[n] = tn;
            if (n >= 2 && (sizeOf(pn) + sizeOf(tn)) * std::fabs(power / h) < floor) top = n;
        }
        const int last = std::min(n, top);
        Complex sa = 0, sb = 0;
        if (derivative) {
            for (int k = 0; k <= last; ++k) {
                sa += p[k] * a[n - k];
                sb += p[k] * b[n - k] + pt[k] * a[n - k];
            }
        } else {
            for (int k = 0; k <= last; ++k) sa += p[k] * a[n - k];
        }
        const double divisor = double(n + 1) * double(n + 2);
        a[n + 2] = sa / divisor;
        const Complex ta = a[n + 2] * (power * h);
        out.u += ta;
        out.du += double(n + 2) * a[n + 2] * power;
        double size = sizeOf(ta) + sizeOf(a[n + 1] * power);
        if (derivative) {
            b[n + 2] = sb / divisor;
            const Complex tb = b[n + 2] * (power * h);
            out.U += tb;
            out.dU += double(n + 2) * b[n + 2] * power;
            size += sizeOf(tb) + sizeOf(b[n + 1] * power);
        }
        power *= h;
        const double scale =
            sizeOf(out.u) + sizeOf(out.du * h) + sizeOf(out.U) + sizeOf(out.dU * h);
        if (n >= 4 && size < tolerance * scale) break;
    }
    return out;
}

// Carries the state from s0 to s1 in steps sized by the local wavenumber
// and, within the layer, by its decay. A state that nears the ends of the
// doubles is divided by its size; logScale gathers the logarithm of what
// it was multiplied by.
State integrate(const Ray& ray, const Troposphere& air, double s0, double s1, State v,
                bool derivative, double* logScale = nullptr, double tolerance = fine) {
    double s = s0;
    while (s != s1) {
        Coefficients c(ray, air, s);
        const std::array<Complex, 2> first = c.next(0);
        double rate = std::max(1.0, std::sqrt(std::abs(first[0])));
        rate = std::max(rate, std::abs(ray.mu));
        double h = reach / rate;
        if (std::fabs(s1 - s) <= h * 1.01) h = std::fabs(s1 - s);
        h = std::copysign(h, s1 - s);
        v = step(c, first, h, v, derivative, tolerance);
        s = (std::fabs(s1 - (s + h)) < 1e-12 * (1 + std::fabs(s1))) ? s1 : s + h;
        const double size = sizeOf(v.u) + sizeOf(v.du);
        if (size > 1e100 || (size < 1e-100 && size > 0)) {
            const double f = 1 / size;
            v = {v.u * f, v.du * f, v.U * f, v.dU * f};
            if (logScale != nullptr) *logScale -= std::log(size);
        }
    }
    return v;
}

// p(r) = P(r) - (r - tau): the exponential part along the ray.
Complex layerPart(const Troposphere& air, double r) {
    const Ray ray = makeRay(omega, 0, air);
    return potential(ray, air, r)[0] - r;
}

Complex cubeRoot(Complex z) { return std::polar(std::cbrt(std::abs(z)), std::arg(z) / 3); }

}  // namespace

// The plane ground condition on U = W sqrt(a / r), u_y = -q u, is for W
// u_y = -(q - 1 / 4M^2) u: sqrt(a / r) falls by 1 / 2a per unit height.
ModeSolver::ModeSolver(const Troposphere& air, Complex q, double y1, double y2)
    : air_(air), q_(q - 0.25 / air.m2), y1_(y1), y2_(y2) {}

namespace {

struct Solution {
    Complex tau;
    State ground;  // u, u_r, U, U_r at r = 0
    bool converged = false;
};

// Newton's method on F(tau). Its steps shrink quadratically (at a mode
// from the tenth on, about 1e-5, 1e-8, 1e-14 of tau), so once a step is
// below 1e-7 of tau the root after it is good to 1e-12 without another
// integration: the state at the ground is carried to it along its tau
// derivatives, u and u_r by U and U_r, U and U_r by their difference
// quotient over the last two iterates, each off by the order of the step
// squared: far inside the 1e-9 of the root and the 1e-7 of the residue
// weight that the fine integration holds them to.
Solution solve(const Troposphere& air, Complex qq, Complex tau,
               double longestStep = std::numeric_limits<double>::infinity()) {
    Solution out;
    State before;
    Complex tauBefore;
    double scaleBefore = 0;
    // The start stays where the first guess puts it, so that every iterate
    // is the same solution (u = 1 there) and U its exact tau derivative.
    const double top = std::max(0.0, tau.real()) + decayRun + 0.5 * std::fabs(tau.imag());
    for (int i = 0; i < maxIterations; ++i) {
        const Ray ray = makeRay(omega, omega * tau, air);
        const auto [p, dp, pt, dpt] = potential(ray, air, top);
        const Complex root = std::sqrt(p);
        // The decaying WKB wave u = P^(-1/4) exp(-int sqrt P), u = 1 at the
        // top, and its tau-derivative.
        const State start{1, -root - dp / (4.0 * p), 0,
                          -pt / (2.0 * root) - (dpt * p - dp * pt) / (4.0 * p * p)};
        double scale = 0;
        out.ground = integrate(ray, air, top, 0, start, true, &scale, i == 0 ? coarse : fine);
        const Complex f = out.ground.du + qq * out.ground.u;
        const Complex df = out.ground.dU + qq * out.ground.U;
        const Complex change = f / df;
        out.tau = tau;
        if (!std::isfinite(change.real()) || !std::isfinite(change.imag())) return out;
        if (i > 0 && sizeOf(change) <= 1e-7 * (1 + sizeOf(tau))) {
            // The iterate before, divided as this one was on the way down.
            const double f = std::exp(scale - scaleBefore);
            const State& g = out.ground;
            const Complex slopeU = (g.U - f * before.U) / (tau - tauBefore);
            const Complex slopeDU = (g.dU - f * before.dU) / (tau - tauBefore);
            out.ground = {g.u - change * g.U, g.du - change * g.dU, g.U - change * slopeU,
                          g.dU - change * slopeDU};
            out.tau = tau - change;
            out.converged = true;
            return out;
        }
        before = out.ground;
        tauBefore = tau;
        scaleBefore = scale;
        // Newton's first steps can leave the root's basin where F turns
        // quickly with tau (a strong layer near the ground): a step is cut
        // to a part of the distance between roots.
        const double size = std::abs(change);
        tau -= size > longestStep ? change * (longestStep / size) : change;
    }
    return out;
}

// A start for root s: Fock's root s for the straight profile whose slope
// is the secant of P over the mode's extent.
Complex slopeGuess(const Troposphere& air, Complex q, int s) {
    const Complex p0 = layerPart(air, 0);
    Complex sigma = 1, tauA = 0;
    for (int i = 0; i < 3; ++i) {
        const Complex lambda = 1.0 / cubeRoot(sigma);
        tauA = residueRoot(q * lambda, s).t * std::conj(omega);
        const double r = std::max(0.5, (lambda * tauA).real());
        sigma = 1.0 + (layerPart(air, r) - p0) / r;
    }
    return p0 + tauA * cubeRoot(sigma) * cubeRoot(sigma);
}

// The phase of a mode between the ground and its turning height, over pi,
// for the straight profile through P at the ground and at the turning
// height: 2/3 (tau - p0)^(3/2) / sigma, sigma its slope. For Fock's roots
// it lies between s - 3/4 and s - 1/4.
double phaseOverPi(const Troposphere& air, Complex tau) {
    const Complex p0 = layerPart(air, 0), rise = tau - p0;
    Complex sigma = 1;
    for (int i = 0; i < 2; ++i) {
        const double r = std::max(0.5, (rise / sigma).real());
        sigma = 1.0 + (layerPart(air, r) - p0) / r;
    }
    return (2.0 / 3.0 * rise * std::sqrt(rise) / sigma).real() / pi;
}

// Root s followed from the air without refractivity, where the profile is
// nearly straight and Fock's root starts Newton's method well, as the
// refractivity grows to its value in equal steps, each root the start of
// the next. A steep, strong layer (Ns 400 over a scale height of 3 km
// bends rays at 85 % of the earth's curvature) can move the
// lowest roots so far from any straight profile's that Newton's method
// started there finds none, or another mode's.
Solution continued(const Troposphere& air, Complex q, Complex qq, int s) {
    constexpr int steps = 8;
    Troposphere part = air;
    part.refractivity = 0;
    Solution sol = solve(part, qq, slopeGuess(part, q, s));
    for (int i = 1; i <= steps && sol.converged; ++i) {
        part.refractivity = air.refractivity * i / steps;
        sol = solve(part, qq, sol.tau);
    }
    return sol;
}

}  // namespace

TroposphereMode ModeSolver::next() {
    const int s = static_cast<int>(taus_.size()) + 1;
    const Complex qq = q_ * omega;
    // The start: for the first roots, Fock's root for the straight profile
    // whose slope is the secant of P over the mode's extent; further up,
    // the previous four roots extrapolated.
    const auto slopeStart = [&] { return slopeGuess(air_, q_, s); };
    Complex guess;
    const std::size_t n = taus_.size();
    if (n >= 4) {
        // xi = 2/3 tau^(3/2) grows by about pi a mode, more evenly than tau.
        const auto xi = [&](std::size_t i) { return 2.0 / 3.0 * taus_[i] * std::sqrt(taus_[i]); };
        const Complex next = 4.0 * xi(n - 1) - 6.0 * xi(n - 2) + 4.0 * xi(n - 3) - xi(n - 4);
        guess = std::pow(1.5 * next, 2.0 / 3.0);
    } else
        guess = slopeStart();
    // At most a third of the gap between the last two roots in one step
    // (after the first root, of the gap from it to the start).
    const double longest = n >= 2   ? std::abs(taus_[n - 1] - taus_[n - 2]) / 3
                           : n == 1 ? std::abs(guess - taus_[0]) / 3
                                    : std::numeric_limits<double>::infinity();
    Solution sol = solve(air_, qq, guess, longest);
    // A root must lie beyond the previous one by a fair part of the gap.
    const auto beyond = [&](const Solution& x) {
        if (!x.converged) return false;
        if (n == 0) return true;
        const double gap = n >= 2 ? std::abs(taus_[n - 1] - taus_[n - 2]) : 0.5;
        return std::abs(x.tau - taus_[n - 1]) > 0.4 * gap && x.tau.real() > taus_[n - 1].real();
    };
    // And it must be the next one: the phase the mode gains between the
    // ground and its turning height grows by about pi a mode, from about
    // pi / 2 at the first, so that a root found in the place of the one
    // after it shows as a step twice the one before. (The phase is that of
    // a straight profile, which a thin layer bends: steps run from 0.5 pi
    // to pi, but evenly.)
    const auto phaseStep = [&](Complex tau, std::size_t i) {
        const double below = i == 0 ? -0.5 : phaseOverPi(air_, taus_[i - 1]);
        return phaseOverPi(air_, tau) - below;
    };
    // How far the step is from the one before, as a ratio (from 1, the
    // expected step, at the first).
    const auto unevenness = [&](const Solution& x) {
        const double step = phaseStep(x.tau, n);
        const double before = n == 0 ? 1 : phaseStep(taus_[n - 1], n - 1);
        return std::fabs(std::log(std::max(step, 1e-3) / before));
    };
    // Started from the straight profile's root, it must lie nearer that
    // start than the next root's.
    const Complex nextStart = n < 4 ? slopeGuess(air_, q_, s + 1) : Complex(0);
    const auto plausible = [&](const Solution& x) {
        if (!beyond(x) || unevenness(x) >= std::log(1.5)) return false;
        return n >= 4 || std::abs(x.tau - guess) < std::abs(x.tau - nextStart);
    };
    if (!plausible(sol) && n >= 4) sol = solve(air_, qq, slopeStart(), longest);
    if (!plausible(sol) && n < 4) {
        const Solution careful = solve(air_, qq, guess, std::abs(nextStart - guess) / 10);
        if (plausible(careful)) sol = careful;
    }
    if (!plausible(sol)) {
        // The root followed from the air without refractivity, unless it
        // steps less evenly still.
        const Solution followed = continued(air_, q_, qq, s);
        if (beyond(followed) && (!beyond(sol) || unevenness(followed) < unevenness(sol)))
            sol = followed;
    }
    // A gap far wider than the one before (than the straight profile's,
    // after the first root) holds the root left out: it is sought from the
    // middle of the gap, in short steps.
    if (n >= 1 && beyond(sol)) {
        const double before = n >= 2 ? std::abs(taus_[n - 1] - taus_[n - 2])
                                     : std::abs(guess - slopeGuess(air_, q_, 1));
        const double gap = std::abs(sol.tau - taus_[n - 1]);
        if (gap > 1.5 * before) {
            const Solution between = solve(air_, qq, 0.5 * (sol.tau + taus_[n - 1]), gap / 8);
            if (beyond(between) && std::abs(between.tau - sol.tau) > 0.25 * gap &&
                std::abs(between.tau - taus_[n - 1]) > 0.25 * gap)
                sol = between;
        }
    }
    TroposphereMode mode;
    mode.converged = beyond(sol);
    if (!sol.converged) return mode;
    taus_.push_back(sol.tau);
    mode.t = sol.tau * omega;
    // C^2 = 1 + t / M^2; the mode goes as exp(-i (nu + 1/2) theta), nu + 1/2 = k a C.
    const Complex c = std::sqrt(1.0 + mode.t / air_.m2);
    mode.rate = 2.0 * mode.t / (1.0 + c);
    const State& g = sol.ground;
    // Near a zero of u(0) (|Q| large) the root equation gives u(0) better.
    const Complex u0 = std::norm(qq) > std::abs(sol.tau) ? -g.du / qq : g.u;
    const Complex slope = g.dU + qq * g.U;
    Complex weight = u0 / (omega * slope);
    // The height gains h(y) = u(y) / u(0) up the real axis: u(0) = 1, u_y(0) = -q.
    const Ray up = makeRay(1, mode.t, air_);
    for (const double y : {y1_, y2_}) {
        if (y <= 0) continue;
        const State h = integrate(up, air_, 0, y, {1, -q_, 0, 0}, false);
        weight *= h.u;
    }
    mode.weight = weight;
    return mode;
}

}  // namespace pathcalc::p368
