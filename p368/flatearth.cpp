// The flat-earth solution. Over a plane, Norton's form of Sommerfeld's
// solution sums the direct wave, the wave reflected with the plane-wave
// reflection coefficient R = (sin psi - delta) / (sin psi + delta), and the
// surface wave (1 - R) F(w) of the reflected path, F Norton's attenuation
// function of the numerical distance w = -i k R2 (sin psi + delta)^2 / 2.
// Over the curved earth, the attenuation function at ground level is an
// asymptotic series in x^(3/2) (x = m d / a): expanding w'(t)/w(t) =
// sqrt t - 1/(4t) - 5/(32 t^(5/2)) + ... in the Fock integral
// W = C sqrt(x) int e^(-ixt) / (w'(t)/w(t) - q) dt and integrating term by
// term with t = u^2 turns every term into Faddeeva integrals; the first two
// beyond the flat-earth F(p), p = i x q^2, are
//   (sqrt(p)/q)^3 C1(p) / 4 + (sqrt(p)/q)^6 C2(p) / 24
// (attenuation.h). Above the ground, they are carried up by the first-order
// height gain (1 - q y1)(1 - q y2), the factor that f_s(y) = w(t_s - y) /
// w(t_s) = 1 - q y + O(y^2) gives every term of the residue series alike,
// and added to Norton's sum.
//
// Both steps hold for antennas low against the unit of height m / k (220
// m at 30 MHz, 2 km at 1 MHz): the first-order height gain, and Norton's
// straight rays over the plane. Higher, the curvature terms grow with the
// product of the height gains, and the rays' geometry departs from the
// sphere's; the solution holds then only while the curvature terms are a
// small part of the field and the sphere bends the rays little between
// the antennas (see holdsAt).
#include "p368/flatearth.h"

#include "p368/attenuation.h"
#include "p368/complexmath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pathcalc::p368 {

namespace {

constexpr Complex eighthTurn{std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2};  // e^(i pi/4)

// Gauss-Laguerre's rule of 20 points: int_0^inf e^-u g(u) du = sum w g(x).
struct Node {
    double x, w;
};
constexpr Node laguerre[] = {
    {0.070539889691988753367, 0.16874680185111386215},
    {0.37212681800161144379, 0.29125436200606828172},
    {0.91658210248327356467, 0.26668610286700128855},
    {1.7073065310283438807, 0.16600245326950684003},
    {2.7491992553094321296, 0.07482606466879237054},
    {4.0489253138508869224, 0.024964417309283221073},
    {5.6151749708616165141, 0.0062025508445722368474},
    {7.4590174536710633098, 0.001144962386476908242},
    {9.5943928695810967725, 0.00015574177302781197478},
    {12.03880254696431631, 0.000015401440865224915689},
    {14.814293442630739979, 1.0864863665179823515e-6},
    {17.948895520519376017, 5.3301209095567147509e-8},
    {21.478788240285010976, 1.7579811790505820036e-9},
    {25.451702793186905504, 3.7255024025123208726e-11},
    {29.932554631700612007, 4.7675292515781905245e-13},
    {35.013434240479000006, 3.3728442433624384124e-15},
    {40.833057056728571062, 1.155014339500398831e-17},
    {47.61999404734650214, 1.5395221405823435535e-20},
    {55.810795750063898891, 5.2864427255691578288e-24},
    {66.524416525615753819, 1.6564566124990232959e-28},
};

// Gauss-Legendre's rule of 32 points on [-1, 1], by its 16 nodes x > 0
// (each stands for x and -x, of the same weight).
constexpr Node legendre[] = {
    {0.048307665687738316235, 0.096540088514727800567},
    {0.14447196158279649349, 0.095638720079274859419},
    {0.23928736225213707454, 0.093844399080804565639},
    {0.33186860228212764978, 0.091173878695763884713},
    {0.42135127613063534536, 0.087652093004403811143},
    {0.50689990893222939002, 0.083311924226946755222},
    {0.58771575724076232904, 0.078193895787070306472},
    {0.66304426693021520098, 0.072345794108848506225},
    {0.73218211874028968039, 0.065822222776361846838},
    {0.79448379596794240696, 0.058684093478535547145},
    {0.84936761373256997013, 0.050998059262376176196},
    {0.89632115576605212397, 0.042835898022226680657},
    {0.93490607593773968917, 0.034273862913021433103},
    {0.96476225558750643077, 0.025392065309262059456},
    {0.9856115115452683354, 0.016274394730905670605},
    {0.99726386184948156354, 0.0070186100094700966004},
};

// int_a^b g, by Gauss-Legendre's 32 points.
template <class G>
Complex legendreIntegral(double a, double b, G g) {
    const double mid = 0.5 * (a + b), half = 0.5 * (b - a);
    Complex sum = 0;
    for (const Node& n : legendre) sum += n.w * (g(mid - half * n.x) + g(mid + half * n.x));
    return half * sum;
}

// The reflected wave of a raised horizontal source, relative to the image
// ray e^(-ik R2) / R2, exactly over the plane of impedance delta:
//   1 - 2 ik delta J,  J = int_0^inf e^(-ik delta s) e^(-ik (R(s) - R2)) R2 / R(s) ds,
// R(s) = sqrt(d^2 + (H + s)^2) the distance from a line of images below
// the image (H = h1 + h2), from the plane-wave reflection coefficient
// (sin psi - delta) / (sin psi + delta) written as an integral over s.
// With R(s) - R2 to second order in s, S s + C s^2 / (2 R2) (S = sin psi,
// C = cos^2 psi), and R2 / R(s) to zeroth, this is Norton's
// R + (1 - R) F(w), w = -i k R2 (S + delta)^2 / (2 C). The next terms of
// the amplitude, -S s / R2 first, make 2 delta S F / C and more, a few per
// cent of a space wave that the reflection (R near -1) all but cancels,
// and 0.1 to 0.3 dB of the field at LF and MF. So for a horizontal wave
// the remainder is added:
//   -(1 - R) int_0^inf e^-u e^(u^2 / (4w)) g(u / a) du,
// g(s) = R2 / R(s) e^(-ik (R(s) - R2 - S s - C s^2 / (2 R2))) - 1, u = a s,
// a = ik (delta + S). The integral is taken along the path on which the
// whole exponent -u + u^2 / (4w) is real, -tau with tau from 0 to
// infinity: u = 2w (1 - sqrt(1 - tau / w)), du / dtau = 1 / sqrt(1 - tau / w),
// by Gauss-Laguerre's 20 points in tau. Where |w| is small (within a few
// wavelengths, or over a ground all but air) e^(u^2 / (4w)) turns too fast
// for a rule in u itself, while on this path the integrand is smooth as
// long as R(s)'s branch point, s = -H - id, lies far from it: to 1e-5 dB
// wherever k R2 |1 + delta| >= 8.
Complex reflectionByRemainder(const PathParameters& p, double h, double r2, double S, double C,
                              Complex reflection, Complex f) {
    const Complex a = Complex(0, p.k) * (p.delta + S);
    const Complex w = Complex(0, -p.k * r2 / (2 * C)) * (S + p.delta) * (S + p.delta);
    const Complex norton = reflection + (1.0 - reflection) * f;
    Complex remainder = 0;
    for (const Node& n : laguerre) {
        const Complex root = squareRoot(1.0 - n.x * reciprocal(w));
        const Complex s = 2.0 * w * (1.0 - root) * reciprocal(a);
        const Complex rs = std::sqrt(p.d * p.d + (h + s) * (h + s));
        // R(s) - R2 - S s - C s^2 / (2 R2), R(s) - R2 formed without cancellation.
        const Complex phase = s * (2 * h + s) / (rs + r2) - S * s - C * s * s / (2 * r2);
        remainder += n.w * reciprocal(root) * (r2 / rs * std::exp(Complex(0, -p.k) * phase) - 1.0);
    }
    return norton - (1.0 - reflection) * remainder;
}

// Near the source, k R2 |1 + delta| below a few tens, J in the hyperbolic
// form: with H + s = d sinh v, ds / R = dv, and
//   J = R2 e^(ik (delta H + R2)) int_v0^inf e^(-ik d (delta sinh v + cosh v)) dv,
// sinh v0 = H / d, an integrand without branch points, taken from v0 down
// to v0 - i pi/2 and from there parallel to the real axis, where it decays
// as e^(-k d (delta cosh w + sinh w)): in modulus at most 1 on both legs
// (|Im delta| <= Re delta), and over so few wavelengths that Gauss-
// Legendre's 32 points on each follow it, to 1e-4 dB.
Complex reflectionNear(const PathParameters& p, double h, double r2) {
    const double k = p.k;
    const Complex delta = p.delta;
    // v = v0 - iy: k d (delta sinh v + cosh v) - k (delta H + R2), with
    // cos y - 1 = -2 sin^2(y/2).
    const Complex down = legendreIntegral(0, std::numbers::pi / 2, [&](double y) {
        const double c = -2 * std::sin(y / 2) * std::sin(y / 2), sn = std::sin(y);
        return std::exp(Complex(0, -k) *
                        (delta * Complex(h * c, -r2 * sn) + Complex(r2 * c, -h * sn)));
    });
    // v = v0 + z - i pi/2, to where the integrand has fallen below e^-40:
    // by R2 sinh z, or sooner by Re delta R2 (cosh z - 1).
    const Complex start = -k * delta * Complex(r2, -h) - k * Complex(h, -r2);
    const double end =
        std::min(std::asinh(40 / (k * r2)), std::acosh(1 + 40 / (k * r2 * delta.real())));
    const Complex along = legendreIntegral(0, end, [&](double z) {
        const double c = 2 * std::sinh(z / 2) * std::sinh(z / 2), sh = std::sinh(z);
        return std::exp(start - k * (delta * (r2 * c + h * sh) + (h * c + r2 * sh)));
    });
    const Complex j = r2 * (Complex(0, -1) * down + along);
    return 1.0 - Complex(0, 2 * k) * delta * j;
}

// Where the remainder's rule holds (see reflectionByRemainder) and the
// hyperbolic form's does (k R2 |1 + delta| up to 20), between them.
constexpr double nearReach = 12;

Complex reflectedHorizontal(const PathParameters& p, double h, double r2, double S, double C,
                            Complex reflection, Complex f) {
    if (p.k * r2 * std::abs(1.0 + p.delta) < nearReach) return reflectionNear(p, h, r2);
    return reflectionByRemainder(p, h, r2, S, C, reflection, f);
}

// At ground level the figure is Norton's F, the radiation field of the
// ground wave whose curves the Recommendation draws. The exact reflection
// there differs from it by terms of the order of 1 / (k d) against the
// field (0.6 dB a wavelength out over dry ground, 0.03 dB at five): near
// field, which the ground-level form leaves out. So that the field is
// continuous as an antenna leaves the ground, that difference is taken
// back with the weight e^-(k H / groundLayer)^2 (H the antennas' sum, as
// the image sees it): 1 on the ground, above 0.999 for H up to a
// hundred-thousandth of a wavelength, and below 1e-6 from an
// eight-hundredth on, far below any antenna's own size, so that a raised
// antenna has the exact reflection.
constexpr double groundLayer = 2e-3;  // k H, radians

Complex groundLevelPart(const PathParameters& p, double h, Complex f0) {
    const double exponent = (p.k * h / groundLayer) * (p.k * h / groundLayer);
    if (exponent > 40) return 0;
    const Complex ground = reflectedHorizontal(p, 0, p.d, 0, 1, -1, f0);
    return std::exp(-exponent) * (f0 - 0.5 * (1.0 + ground));
}

// Where the flat-earth solution holds, against the residue series (exact
// for the sphere) at every distance both reach, sea to very dry ground,
// 30 kHz to 30 MHz, both polarizations, heights to 1000 m: within 0.1 dB
// while the higher antenna stands below 0.4 m / k (y = 0.45 is the first
// height at which it is off by more); for higher antennas, while the
// curvature terms are at most 1 % of the field, the sphere turns the
// reflected ray's angle of incidence by at most 2 % of itself (the angle
// (y1 + y2) / 2mx against the earth's x / 2m between the antennas) and its
// path against the direct one's by at most 0.02 radian (x y1 y2 / (y1 + y2)).
constexpr double lowAntenna = 0.4;        // y, in units of m / k
constexpr double smallCurvature = 0.01;   // of |W|
constexpr double smallTurn = 0.02;        // x^2 / (y1 + y2)
constexpr double smallPathChange = 0.02;  // radian

bool holdsAt(const PathParameters& p, double curvatureShare) {
    if (std::max(p.y1, p.y2) <= lowAntenna) return true;
    const double sum = p.y1 + p.y2;
    return curvatureShare <= smallCurvature && p.x * p.x / sum <= smallTurn &&
           p.x * p.y1 * p.y2 / sum <= smallPathChange;
}

// Norton's sum plus the curvature terms carried up.
FlatEarth result(const PathParameters& p, Complex norton, Complex curvature) {
    const Complex w = norton + curvature;
    return {0.5 * std::log(std::norm(w)), holdsAt(p, std::abs(curvature) / std::abs(w))};
}

}  // namespace

FlatEarth flatEarth(const PathParameters& p) {
    // The ground-level numerical distance p0 = -i k d delta^2 / 2 = i x q^2
    // and the root of it the wave has (attenuation.h), q e^(i pi/4) sqrt(x),
    // which sqrt(p0) / q also is: arg q lies in [-3 pi/4, -pi/4] for every
    // passive ground, so its arg lies in [-pi/2, 0]. Formed so, it needs no
    // square root of p0 (which lies on the root's cut, arg p0 = -pi, for a
    // ground of permittivity 1 under a horizontal wave) and survives a q
    // too small for its square.
    const Complex r = std::sqrt(p.x) * eighthTurn, r3 = r * r * r;
    const Complex root0 = p.q * r;
    const Complex f0 = nortonAttenuation(root0);
    const Complex curvature = r3 * firstCurvatureShape(root0, f0) / 4.0 +
                              r3 * r3 * secondCurvatureShape(root0, f0) / 24.0;

    const Complex heightGain = (1.0 - p.q * p.y1) * (1.0 - p.q * p.y2);
    const double sum = p.h1 + p.h2, difference = p.h1 - p.h2;
    // On the ground Norton's sum is F itself: both rays are the one path,
    // and R = -1.
    if (sum == 0) return {0.5 * std::log(std::norm(f0 + curvature * heightGain)), true};

    // Norton's sum relative to the ground wave over a perfect conductor,
    // 2 e^(-ikd) / d; the path excesses R - d without cancellation. d is at
    // most 1e7 m and the heights 1000 m: the squares are far from overflow.
    const double r1 = std::sqrt(p.d * p.d + difference * difference),
                 r2 = std::sqrt(p.d * p.d + sum * sum);
    const double excess1 = difference * difference / (r1 + p.d), excess2 = sum * sum / (r2 + p.d);
    const double sinPsi = sum / r2;
    const Complex reflection = divide(sinPsi - p.delta, sinPsi + p.delta);
    // The numerical distance of the reflected path, w = -i k R2 (sin psi +
    // delta)^2 / 2, by its root e^(-i pi/4) sqrt(k R2 / 2) (sin psi + delta):
    // arg delta lies in [-pi/4, pi/4], and so arg (sin psi + delta), which
    // puts the root's arg in [-pi/2, 0] as well.
    const Complex rootW = std::sqrt(p.k * r2 / 2) * std::conj(eighthTurn) * (sinPsi + p.delta);
    const Complex direct = std::polar(p.d / r1, -p.k * excess1);
    const Complex image = std::polar(p.d / r2, -p.k * excess2);
    if (p.polarization == Polarization::vertical) {
        const Complex reflected = reflection + (1.0 - reflection) * nortonAttenuation(rootW);
        return result(p, 0.5 * (direct + reflected * image), curvature * heightGain);
    }
    const double cos2 = (p.d / r2) * (p.d / r2);
    const Complex reflected = reflectedHorizontal(p, sum, r2, sinPsi, cos2, reflection,
                                                  nortonAttenuation(rootW / std::sqrt(cos2)));
    const Complex exact = 0.5 * (direct + reflected * image);
    return result(p, exact + groundLevelPart(p, sum, f0), curvature * heightGain);
}

double flatEarthLogMagnitude(const PathParameters& p) { return flatEarth(p).logMagnitude; }

}  // namespace pathcalc::p368
