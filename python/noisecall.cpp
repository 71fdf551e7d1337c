// The noise of one reception at every frequency asked for: the reception
// prepared once, each frequency then a few polynomials, without the GIL.
#include "python/noisecall.h"

#include "noise/noise.h"
#include "python/broadcast.h"
#include "python/results.h"

#include <pybind11/numpy.h>

#include <cmath>
#include <string>
#include <vector>

namespace py = pybind11;

namespace pathcalc::python {

namespace {

struct NoiseKind {};

// What the command takes when they are not given: a rural receiver, and
// the bandwidth in which WSJT-X reports its signal-to-noise ratios.
constexpr const char* defaultEnvironment = "rural";
constexpr double defaultBandwidthHz = 2500;

// A scalar argument as a number; anything else is a TypeError naming it.
double scalar(const char* name, py::handle value) {
    Broadcast b;
    b.add(name, value);
    b.expand();
    double v = 0;
    if (!b.scalar() || !b.first(0, v))
        throw py::type_error(std::string(name) + " takes a number, not an array");
    return v;
}

void refuse(std::string_view error) {
    if (!error.empty()) throw py::value_error(std::string(error));
}

py::object column(const std::vector<double>& values, const Broadcast& b) {
    if (b.scalar()) return py::float_(values[0]);
    return py::array_t<double>(b.shape(), values.data());
}

py::object noise(py::handle frequency, py::handle location, py::handle month, py::handle hour,
                 const std::string& environment, py::handle bandwidth) {
    if (!py::isinstance<py::sequence>(location) || py::isinstance<py::str>(location) ||
        py::len(location) != 2)
        throw py::type_error("location takes (latitude, longitude) in degrees, north and east");
    noise::Reception reception;
    reception.latitudeDeg = scalar("location", location[py::int_(0)]);
    reception.longitudeDeg = scalar("location", location[py::int_(1)]);
    const double m = scalar("month", month), h = scalar("hour_utc", hour);
    const double bandwidthHz = scalar("bandwidth_hz", bandwidth);
    refuse(noise::latitudeError(reception.latitudeDeg));
    refuse(noise::longitudeError(reception.longitudeDeg));
    refuse(noise::monthError(m));
    refuse(noise::utcHourError(h));
    refuse(noise::environmentError(environment));
    refuse(noise::bandwidthError(bandwidthHz));
    reception.month = static_cast<int>(m);
    reception.utcHour = static_cast<int>(h);
    const noise::Environment env = *noise::environmentNamed(environment);

    Broadcast b;
    b.add("frequency_mhz", frequency);
    b.expand();
    for (std::size_t i = 0; i < (b.isArray(0) ? b.size() : 1); ++i)
        refuse(noise::frequencyError(b.at(0, i)));

    const std::size_t n = b.size();
    std::vector<std::vector<double>> c(11, std::vector<double>(n));
    {
        py::gil_scoped_release released;
        const noise::PreparedReception prepared(reception);
        for (std::size_t i = 0; i < n; ++i) {
            const double f = b.at(0, i);
            const noise::Noise x = prepared.at(f, env);
            const double row[] = {
                f,
                x.atmospheric.medianDb,
                x.atmospheric.upperDb,
                x.atmospheric.lowerDb,
                x.galactic.medianDb,
                x.manMade ? x.manMade->medianDb : NAN,
                x.total.medianDb,
                x.total.upperDb,
                x.total.lowerDb,
                noise::noisePowerDbm(x.total.medianDb, bandwidthHz),
                noise::noiseFieldDbuVm(x.total.medianDb, f, bandwidthHz),
            };
            for (std::size_t k = 0; k < c.size(); ++k) c[k][i] = row[k];
        }
    }
    Result<NoiseKind> result;
    for (const std::vector<double>& values : c) result.values.push_back(column(values, b));
    return py::cast(std::move(result));
}

}  // namespace

void defineNoise(py::module_& m) {
    defineResult<NoiseKind>(
        m, "NoiseResult",
        "The noise of noise(), one array each in the shape of the frequencies; every level in dB "
        "above kT0b, the deciles in dB above (Du) and below (Dl) the median.",
        {{"frequency_MHz", "the frequency, MHz"},
         {"atmospheric_Fa_dB", "the atmospheric noise of lightning, median, dB above kT0b"},
         {"atmospheric_Du_dB", "its upper decile (exceeded 10 % of the time) above the median, dB"},
         {"atmospheric_Dl_dB", "its lower decile (exceeded 90 % of the time) below the median, dB"},
         {"galactic_Fa_dB", "the galactic noise, dB above kT0b"},
         {"manmade_Fa_dB", "the man-made noise of the environment, dB above kT0b; NaN for none"},
         {"total_Fa_dB", "the noises combined, median, dB above kT0b"},
         {"total_Du_dB", "its upper decile above the median, dB"},
         {"total_Dl_dB", "its lower decile below the median, dB"},
         {"noise_dBm", "the noise power in the bandwidth, dBm: Fa - 174 + 10 log10(b/Hz)"},
         {"noise_dBuVm",
          "the noise field of a short vertical monopole over perfect ground, dB(uV/m): "
          "Fa + 20 log10(f/MHz) + 10 log10(b/Hz) - 95.5, the field a signal needs for 0 dB SNR"}});
    std::string environments;
    for (const std::string_view e : noise::environmentNames)
        environments += (environments.empty() ? "" : ", ") + std::string(e);
    static const std::string doc =
        "noise(frequency_mhz, *, location, month, hour_utc, environment='rural', "
        "bandwidth_hz=2500) -> NoiseResult\n\n"
        "The radio noise of ITU-R P.372 at a receiving place, month and hour: the atmospheric "
        "noise of lightning with its deciles, the galactic noise, the man-made noise of the "
        "environment, their combination, and from it the noise power and noise field in the "
        "bandwidth.\n\nParameters\n----------\n"
        "frequency_mhz\n    frequencies in MHz, a number or an array of them: 0.01 to 30\n"
        "location\n    (latitude, longitude) in degrees, north and east: -90 to 90, and -180 to "
        "360\n"
        "month\n    1 (January) to 12\n"
        "hour_utc\n    the hour, UTC, 0 to 23\n"
        "environment\n    the receiver's surroundings, for the man-made noise: " +
        environments + "; default " + defaultEnvironment +
        "\n"
        "bandwidth_hz\n    the receiver's bandwidth in Hz, above 0; default 2500\n";
    m.def("noise", &noise, py::arg("frequency_mhz"), py::kw_only(), py::arg("location"),
          py::arg("month"), py::arg("hour_utc"), py::arg("environment") = defaultEnvironment,
          py::arg("bandwidth_hz") = defaultBandwidthHz, doc.c_str());
}

}  // namespace pathcalc::python
