// The residue series. In tau = t e^(i pi/3), the height-gain function is
// f_s(y) = Ai(-tau_s + y e^(i pi/3)) / Ai(-tau_s). When the root lies close
// to a zero of Ai(-tau) (large |q|), Ai(-tau_s) is taken from the root
// equation, -Ai'(-tau_s) / Q, which keeps its relative accuracy. Every term
// is carried as an exponent and a mantissa relative to the first term's
// decay e^(x Im t_1), so that at 10,000 km, where |W| is far below the
// smallest double, the logarithm of |W| still comes out exactly.
#include "p368/residue.h"

#include "p368/complexmath.h"
#include "p368/roots.h"

#include <cmath>
#include <numbers>

namespace pathcalc::p368 {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double tolerance = 1e-8;  // relative size of the last term kept

// tau = (3 xi / 2)^(2/3), by Newton's method on tau^3 = (3 xi / 2)^2 from
// a nearby guess (which also picks the branch).
Complex tauOfXi(Complex xi, Complex guess) {
    const Complex c = 2.25 * xi * xi;
    Complex tau = guess;
    for (int i = 0; i < 4; ++i) tau = (2.0 * tau + divide(c, tau * tau)) / 3.0;
    return tau;
}

}  // namespace

SeriesSum residueSeries(double x, double y1, double y2, Complex q) {
    const Complex shift = std::polar(1.0, pi / 3);  // t -> tau
    const Complex qq = q * std::conj(shift);
    const Complex q2 = q * q;
    SeriesSum result;
    Complex sum = 0;
    double reference = 0;     // Re of the first term's exponent
    double previousSize = 0;  // |last term|
    Complex taus[3], xis[3];  // the last three roots, in tau and xi
    for (int s = 1; s <= maxResidueTerms; ++s) {
        // The first roots start from their asymptotic estimate, the next
        // from the previous three: xi = 2/3 tau^(3/2) grows by about pi a
        // root, smoothly enough for a quadratic extrapolation to come
        // within 1e-3 to 1e-6 of the root.
        Root root{};
        if (s > 3) {
            const Complex xi = 3.0 * xis[2] - 3.0 * xis[1] + xis[0];
            root = residueRootFrom(q, tauOfXi(xi, 3.0 * taus[2] - 3.0 * taus[1] + taus[0]));
            const Complex tau = root.t * shift;
            const double gap = sizeOf(taus[2] - taus[1]), step = sizeOf(tau - taus[2]);
            if (!root.converged || step < 0.5 * gap || step > 2 * gap) root = residueRoot(q, s);
        } else {
            root = residueRoot(q, s);
        }
        if (!root.converged) break;
        const Complex tau = root.t * shift;
        for (int i = 0; i < 2; ++i) {
            taus[i] = taus[i + 1];
            xis[i] = xis[i + 1];
        }
        taus[2] = tau;
        xis[2] = 2.0 / 3.0 * tau * squareRoot(tau);

        // exponent + log|mantissa| = log of the term.
        Complex exponent = Complex(0, -x) * root.t;
        Complex mantissa = reciprocal(root.t - q2);
        if (y1 > 0 || y2 > 0) {
            const Airy& at = root.atRoot;
            // Near a zero of Ai (|Q| beyond the size sqrt(tau) of Ai'/Ai there).
            const bool nearZero = std::norm(qq) > std::abs(tau);
            const Complex aiRoot = nearZero ? -divide(at.aiPrime, qq) : at.ai;
            for (const double y : {y1, y2}) {
                if (y <= 0) continue;
                const Airy h = airyScaled(-tau + y * shift);
                mantissa *= divide(h.ai, aiRoot);
                exponent += h.scale - at.scale;
            }
        }
        if (s == 1) reference = exponent.real();
        const Complex term = std::exp(exponent - reference) * mantissa;
        sum += term;
        result.terms = s;
        const double size = sizeOf(term);
        if (!std::isfinite(size)) break;
        if (s > 1 && size < tolerance * sizeOf(sum) && size <= previousSize) {
            result.converged = true;
            break;
        }
        previousSize = size;
    }
    result.logMagnitude = 0.5 * std::log(pi * x) + reference + std::log(std::abs(sum));
    return result;
}

}  // namespace pathcalc::p368
