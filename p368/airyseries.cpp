// The double-double Maclaurin series: Ai = Ai(0) f(z) + Ai'(0) g(z), with
// f = sum a_k z^3k, a_k = a_(k-1) / ((3k-1) 3k), and g = z sum b_k z^3k,
// b_k = b_(k-1) / (3k (3k+1)), summed until the terms fall below 1e-36 of
// the sums.
#include "p368/airyseries.h"

#include <cmath>

namespace pathcalc::p368 {

namespace {

struct Dd {
    double hi = 0, lo = 0;
};

Dd quickTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

Dd operator+(Dd a, Dd b) {
    const double s = a.hi + b.hi;
    const double bb = s - a.hi;
    const double err = (a.hi - (s - bb)) + (b.hi - bb);
    return quickTwoSum(s, err + a.lo + b.lo);
}

Dd operator-(Dd a) { return {-a.hi, -a.lo}; }

Dd operator*(Dd a, Dd b) {
    const double p = a.hi * b.hi;
    const double err = std::fma(a.hi, b.hi, -p);
    return quickTwoSum(p, err + a.hi * b.lo + a.lo * b.hi);
}

Dd operator/(Dd a, double b) {
    const double q = a.hi / b;
    const double p = q * b;
    const double err = std::fma(q, b, -p);
    return quickTwoSum(q, (a.hi - p - err + a.lo) / b);
}

struct DdComplex {
    Dd re, im;
};

DdComplex operator+(DdComplex a, DdComplex b) { return {a.re + b.re, a.im + b.im}; }
DdComplex operator*(DdComplex a, DdComplex b) {
    return {a.re * b.re + -(a.im * b.im), a.re * b.im + a.im * b.re};
}
DdComplex operator*(Dd a, DdComplex b) { return {a * b.re, a * b.im}; }
DdComplex operator/(DdComplex a, double b) { return {a.re / b, a.im / b}; }
double magnitude(DdComplex a) { return std::hypot(a.re.hi, a.im.hi); }
Complex toComplex(DdComplex a) { return {a.re.hi + a.re.lo, a.im.hi + a.im.lo}; }

}  // namespace

Airy maclaurinExact(Complex zd) {
    const DdComplex z{{zd.real(), 0}, {zd.imag(), 0}};
    const DdComplex z3 = z * z * z;
    DdComplex termF{{1, 0}, {0, 0}}, termG = termF, f = termF, g = termF, gPrime = termF;
    DdComplex fPrime{};
    for (int k = 1; k < 200; ++k) {
        const double n = 3.0 * k;
        fPrime = fPrime + termF / (n - 1);
        termF = z3 * termF / ((n - 1) * n);
        termG = z3 * termG / (n * (n + 1));
        f = f + termF;
        g = g + termG;
        gPrime = gPrime + Dd{n + 1, 0} * termG;
        if (magnitude(termF) + magnitude(termG) < 1e-36 * (magnitude(f) + magnitude(g))) break;
    }
    const Dd c1{ai0Hi, ai0Lo}, c2{-mAip0Hi, -mAip0Lo};
    const DdComplex ai = c1 * f + c2 * (z * g);
    const DdComplex aiPrime = c1 * (z * z * fPrime) + c2 * gPrime;
    return {toComplex(ai), toComplex(aiPrime), 0};
}

}  // namespace pathcalc::p368
