// Ai(z) and Ai'(z) for complex z in three regions. Near the origin, the
// Maclaurin series. Far from it (|z| >= 8.5, where 2/3 |z|^(3/2) >= 16.5 and
// the asymptotic series reach below 1e-14 before they diverge), the
// asymptotic expansions: the single exponential exp(-zeta) for
// |arg z| <= 2 pi/3, and the two oscillating terms of Ai(-tau) beyond, up to
// the negative real axis. In between, neither is accurate in double
// precision (the Maclaurin series cancels like exp(2 zeta), the asymptotic
// series stops short), so the functions are continued from a table of exact
// values on a square grid by the Taylor series of Airy's equation y'' = z y.
// The table is computed at build time, with the Maclaurin series in
// double-double arithmetic, whose 32 digits absorb the cancellation
// (airytable.h).
#include "p368/airy.h"

#include "p368/airyseries.h"
#include "p368/airytable.h"
#include "p368/complexmath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace pathcalc::p368 {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double sqrtPi = 1.7724538509055160273;

using airytable::innerRadius, airytable::outerRadius, airytable::spacing;

// --- Maclaurin series in double ---------------------------------------

// Ai = Ai(0) f(z) + Ai'(0) g(z), with f = sum a_k z^3k, a_k = a_(k-1) /
// ((3k-1) 3k), and g = z sum b_k z^3k, b_k = b_(k-1) / (3k (3k+1)).
Airy maclaurin(Complex z) {
    const Complex z3 = z * z * z;
    Complex termF = 1, termG = 1;  // a_k z^3k and b_k z^3k
    Complex f = 1, g = 1, fPrime = 0, gPrime = 1;
    for (int k = 1; k < 40; ++k) {
        const double n = 3.0 * k;
        // The k-th term of f' / z^2 is 3k a_k z^(3k-3) = a_(k-1) z^(3k-3) / (3k-1).
        fPrime += termF / (n - 1);
        termF *= z3 / ((n - 1) * n);
        termG *= z3 / (n * (n + 1));
        f += termF;
        g += termG;
        gPrime += (n + 1) * termG;
        if (sizeOf(termF) + sizeOf(termG) < 1e-18 * (sizeOf(f) + sizeOf(g))) break;
    }
    return {ai0Hi * f - mAip0Hi * z * g, ai0Hi * z * z * fPrime - mAip0Hi * gPrime, 0};
}

// --- Asymptotic expansions --------------------------------------------

// u_k = (2k+1)(2k+3)...(6k-1) / (216^k k!) and v_k = -(6k+1)/(6k-1) u_k.
constexpr int asymptoticTerms = 40;
struct AsymptoticCoefficients {
    std::array<double, asymptoticTerms> u{}, v{};
    constexpr AsymptoticCoefficients() {
        u[0] = v[0] = 1;
        for (int k = 1; k < asymptoticTerms; ++k) {
            const double kk = k;
            u[k] =
                u[k - 1] * (6 * kk - 5) * (6 * kk - 3) * (6 * kk - 1) / (216 * kk * (2 * kk - 1));
            v[k] = -(6 * kk + 1) / (6 * kk - 1) * u[k];
        }
    }
};
constexpr AsymptoticCoefficients coefficients;

// The number of terms that take the series below 1e-17 of its first, for
// a large variable of modulus `big`: the terms fall until k ~ 2 big, and
// big >= 16.5 here, so 1e-17 is always reached.
int termCount(double big) {
    double power = 1;
    for (int n = 1; n < asymptoticTerms; ++n) {
        power *= big;
        if (-coefficients.v[n] < 1e-17 * power) return n;  // |v_n| > u_n
    }
    return asymptoticTerms;
}

// DLMF 9.7.5-6: Ai(z) ~ e^-zeta / (2 sqrt(pi) z^1/4) sum (-1)^k u_k zeta^-k,
// Ai'(z) ~ -z^1/4 e^-zeta / (2 sqrt(pi)) sum (-1)^k v_k zeta^-k.
Airy exponentialForm(Complex z) {
    const Complex root = squareRoot(z), quarter = squareRoot(root);
    const Complex zeta = 2.0 / 3.0 * z * root;
    const Complex y = -reciprocal(zeta);
    const Complex phase = std::polar(1.0, -zeta.imag());
    Complex su = 0, sv = 0;
    for (int k = termCount(std::sqrt(std::norm(zeta))) - 1; k >= 0; --k) {
        su = su * y + coefficients.u[k];
        sv = sv * y + coefficients.v[k];
    }
    return {phase * su * reciprocal(quarter) / (2 * sqrtPi), -quarter * phase * sv / (2 * sqrtPi),
            -zeta.real()};
}

// DLMF 9.7.9-10 with tau = -z, theta = xi - pi/4, xi = 2/3 tau^3/2:
// Ai(-tau) ~ (cos theta U0 + sin theta U1) / (sqrt(pi) tau^1/4),
// Ai'(-tau) ~ tau^1/4 (sin theta V0 - cos theta V1) / sqrt(pi), where
// U0 = sum (-1)^k u_2k xi^-2k and U1 = sum (-1)^k u_(2k+1) xi^-(2k+1), and
// V0, V1 the same with v.
Airy oscillatingForm(Complex z) {
    const Complex tau = -z;
    const Complex root = squareRoot(tau), quarter = squareRoot(root);
    const Complex xi = 2.0 / 3.0 * tau * root;
    const Complex inverse = reciprocal(xi), y = -inverse * inverse;
    const double a = xi.real() - pi / 4, b = xi.imag(), scale = std::fabs(b);
    // e^(i theta) and e^(-i theta), divided by e^|b|: one of them has
    // modulus 1, the other e^(-2|b|).
    const double c = std::cos(a), s = std::sin(a), small = std::exp(-2 * scale);
    const Complex plus = b >= 0 ? Complex(small * c, small * s) : Complex(c, s);
    const Complex minus = b >= 0 ? Complex(c, -s) : Complex(small * c, -small * s);
    const Complex cosine = 0.5 * (plus + minus), sine = Complex(0, -0.5) * (plus - minus);
    Complex u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    for (int k = std::min(termCount(std::sqrt(std::norm(xi))) / 2, asymptoticTerms / 2 - 1); k >= 0;
         --k) {
        const auto even = static_cast<std::size_t>(k) * 2;
        u0 = u0 * y + coefficients.u[even];
        u1 = u1 * y + coefficients.u[even + 1];
        v0 = v0 * y + coefficients.v[even];
        v1 = v1 * y + coefficients.v[even + 1];
    }
    u1 *= inverse;
    v1 *= inverse;
    return {(cosine * u0 + sine * u1) * reciprocal(quarter) / sqrtPi,
            quarter * (sine * v0 - cosine * v1) / sqrtPi, scale};
}

// --- The Taylor continuation from the table ----------------------------

// From y(z0) and y'(z0), y(z0 + d) = sum c_n with c_n = y^(n)(z0) d^n / n!,
// where (n+1)(n+2) c_(n+2) = d^2 (z0 c_n + d c_(n-1)) by Airy's equation.
Airy taylor(Complex z) {
    const bool lower = z.imag() < 0;
    if (lower) z = std::conj(z);
    const int m = static_cast<int>(std::lround(z.real() / spacing));
    const int n = static_cast<int>(std::lround(z.imag() / spacing));
    const Complex z0(m * spacing, n * spacing);
    const Airy& anchor = airytable::values[airytable::index(m, n)];
    const Complex d = z - z0, d2 = d * d, d3 = d2 * d;
    Complex previous = 0, current = anchor.ai, next = anchor.aiPrime * d;
    Complex value = current + next, slope = next;  // slope: sum n c_n, = d y'(z)
    for (int k = 0; k < 40; ++k) {
        const Complex after = (z0 * d2 * current + d3 * previous) / ((k + 1.0) * (k + 2.0));
        previous = current;
        current = next;
        next = after;
        value += next;
        slope += (k + 2.0) * next;
        if (sizeOf(next) + sizeOf(current) < 1e-18 * sizeOf(value)) break;
    }
    Airy r{value, d == 0.0 ? anchor.aiPrime : divide(slope, d), 0};
    if (lower) {
        r.ai = std::conj(r.ai);
        r.aiPrime = std::conj(r.aiPrime);
    }
    return r;
}

}  // namespace

Airy airyScaled(Complex z) {
    const double r2 = std::norm(z);
    if (r2 <= innerRadius * innerRadius) return maclaurin(z);
    if (r2 < outerRadius * outerRadius) return taylor(z);
    // |arg z| > 2 pi/3: within pi/3 of the negative real axis.
    if (z.real() < 0 && std::fabs(z.imag()) < -std::numbers::sqrt3 * z.real())
        return oscillatingForm(z);
    return exponentialForm(z);
}

Fock fockScaled(Complex t) {
    static const Complex rotation = std::polar(1.0, pi / 3);
    static const Complex wFactor = 2 * sqrtPi * std::polar(1.0, -pi / 6);
    static const Complex wPrimeFactor = -2 * sqrtPi * std::polar(1.0, pi / 6);
    const Airy a = airyScaled(-t * rotation);
    return {wFactor * a.ai, wPrimeFactor * a.aiPrime, a.scale};
}

}  // namespace pathcalc::p368
