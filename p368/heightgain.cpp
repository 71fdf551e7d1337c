// The height-gain integrator. P's Taylor coefficients at a point follow
// from the metric's geometric series and the layer's exponential, each
// term from the one before; a step sums the Taylor series of u (and U)
// that the equation's recurrence (n+1)(n+2) a_(n+2) = sum P_k a_(n-k)
// gives, until its terms fall below the tolerance.
#include "p368/heightgain.h"

#include "p368/complexmath.h"

#include <algorithm>
#include <cmath>

namespace pathcalc::p368::heightgain {

namespace {

constexpr int maxOrder = 48;  // Taylor terms of one step at most
// A step's length times the local wavenumber, and times the layer's rate of
// decay: the layer's exponential, whose Taylor terms each step sums apart
// from the wave's, is held to shorter steps.
constexpr double reach = 6, layerReach = 4;

// The product of two complex numbers as std::complex forms it, without its
// check of the result for NaN, which these finite operands cannot make.
Complex times(Complex a, Complex b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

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
        layer_ = sizeOf(e1_) * air.m2 > 1e-18 * (1 + sizeOf(y0));
        if (!layer_) e1_ = e2_ = 0;
    }
    // P_k and (P_tau)_k, called for k = 0, 1, 2, ... in order.
    std::array<Complex, 2> next(int k) {
        const Complex sk = metric_ * double(k + 1);
        Complex pk = times(ray_.t + air_.m2, sk);
        if (k == 0) pk = times(ray_.t, sk) + metricExcess0_;
        if (layer_) {
            pk -= air_.m2 * (e1_ + e2_);
            e1_ = times(e1_, ray_.mu / double(k + 1));
            e2_ = times(e2_, 2.0 * ray_.mu / double(k + 1));
        }
        metric_ = times(metric_, ratio_);
        return {times(ray_.d2, pk), times(ray_.tauRate, sk)};
    }

private:
    const Ray& ray_;
    const Troposphere& air_;
    Complex e1_, e2_, metric_, ratio_, metricExcess0_;
    bool layer_ = false;
};

// Two doubles that the compiler keeps in one vector register: a complex
// number's parts, or one part twice.
using Pair = double __attribute__((vector_size(16)));

// One Taylor step of length h from s0; the series runs until its terms
// fall below the tolerance (relative to the values).
// fresh holds the coefficients at s0 from k = 1 on, first their k = 0.
// The series' products are sums of pairs: P_k is kept as (Re, Re) and
// (-Im, Im), a coefficient as (Re, Im) and (Im, Re), so that
// P_k a_j = (Re P, Re P) (Re a, Im a) + (-Im P, Im P) (Im a, Re a) takes
// two vector products, in the order of the real arithmetic's rounding.
// std::complex's product would check every result for NaN, which these
// loops cannot make, and would fill every array with zeros first.
State step(Coefficients& fresh, std::array<Complex, 2> first, double h, const State& v,
           bool derivative, double tolerance) {
    Pair pRe[maxOrder + 1], pIm[maxOrder + 1], tRe[maxOrder + 1], tIm[maxOrder + 1];
    Pair a[maxOrder + 3], aSwap[maxOrder + 3], b[maxOrder + 3], bSwap[maxOrder + 3];
    const auto set = [](Pair* x, Pair* swapped, int j, Complex z) {
        x[j] = Pair{z.real(), z.imag()};
        swapped[j] = Pair{z.imag(), z.real()};
    };
    set(a, aSwap, 0, v.u);
    set(a, aSwap, 1, v.du);
    set(b, bSwap, 0, v.U);
    set(b, bSwap, 1, v.dU);
    State out{v.u + h * v.du, v.du, v.U + h * v.dU, v.dU};
    double power = h;  // h^(n+1)
    // P's Taylor terms fall off geometrically (the metric) or faster (the
    // layer); beyond the first that no longer counts, they are left out.
    // P_tau, the metric alone, falls off far sooner than P within the
    // layer: each has its own last term.
    int top = maxOrder, topTau = maxOrder;
    const double floor = 0.01 * tolerance * (1 + sizeOf(first[0]));
    for (int n = 0; n < maxOrder; ++n) {
        if (n <= top) {
            const auto [pn, tn] = n == 0 ? first : fresh.next(n);
            pRe[n] = Pair{pn.real(), pn.real()};
            pIm[n] = Pair{-pn.imag(), pn.imag()};
            tRe[n] = Pair{tn.real(), tn.real()};
            tIm[n] = Pair{-tn.imag(), tn.imag()};
            const double span = std::fabs(power / h);
            if (n >= 2 && topTau == maxOrder && sizeOf(tn) * span < floor) topTau = n;
            if (n >= 2 && (sizeOf(pn) + sizeOf(tn)) * span < floor) top = n;
        }
        const int last = std::min(n, top);
        Pair sa = {0, 0}, sb = {0, 0};
        if (derivative) {
            for (int k = 0; k <= last; ++k) {
                const int j = n - k;
                sa += pRe[k] * a[j] + pIm[k] * aSwap[j];
                sb += pRe[k] * b[j] + pIm[k] * bSwap[j];
            }
            for (int k = 0, lastTau = std::min(n, topTau); k <= lastTau; ++k) {
                const int j = n - k;
                sb += tRe[k] * a[j] + tIm[k] * aSwap[j];
            }
        } else {
            for (int k = 0; k <= last; ++k) {
                const int j = n - k;
                sa += pRe[k] * a[j] + pIm[k] * aSwap[j];
            }
        }
        const double divisor = double(n + 1) * double(n + 2);
        const Complex an(sa[0] / divisor, sa[1] / divisor), before(a[n + 1][0], a[n + 1][1]);
        set(a, aSwap, n + 2, an);
        const Complex ta = an * (power * h);
        out.u += ta;
        out.du += double(n + 2) * power * an;
        double size = sizeOf(ta) + sizeOf(before) * std::fabs(power);
        if (derivative) {
            const Complex bn(sb[0] / divisor, sb[1] / divisor), beforeB(b[n + 1][0], b[n + 1][1]);
            set(b, bSwap, n + 2, bn);
            const Complex tb = bn * (power * h);
            out.U += tb;
            out.dU += double(n + 2) * power * bn;
            size += sizeOf(tb) + sizeOf(beforeB) * std::fabs(power);
        }
        power *= h;
        const double scale =
            sizeOf(out.u) + sizeOf(out.du * h) + sizeOf(out.U) + sizeOf(out.dU * h);
        if (n >= 4 && size < tolerance * scale) break;
    }
    return out;
}

}  // namespace

Ray makeRay(Complex d, Complex t, const Troposphere& air) {
    Ray r;
    r.d = d;
    r.d2 = d * d;
    r.t = t;
    r.tauRate = r.d2 * omega;
    r.mu = -d / air.scale;
    return r;
}

std::array<Complex, 4> potential(const Ray& ray, const Troposphere& air, double s0) {
    Coefficients c(ray, air, s0);
    const auto [p0, t0] = c.next(0);
    const auto [p1, t1] = c.next(1);
    return {p0, p1, t0, t1};
}

Complex layerPart(const Troposphere& air, double r) {
    const Ray ray = makeRay(omega, 0, air);
    return potential(ray, air, r)[0] - r;
}

State integrate(const Ray& ray, const Troposphere& air, double s0, double s1, State v,
                bool derivative, double* logScale, double tolerance) {
    double s = s0;
    const double layerStep = layerReach / std::abs(ray.mu);
    while (s != s1) {
        Coefficients c(ray, air, s);
        const std::array<Complex, 2> first = c.next(0);
        double h = std::min(reach / std::max(1.0, std::sqrt(std::abs(first[0]))), layerStep);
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

}  // namespace pathcalc::p368::heightgain
