// The inputs as one JSON object: the ground as the list of its sections
// (one for a homogeneous path), the power as given and as the models take
// it, the P.368 inputs, the models and the field unit.
#include "report/inputsjson.h"

#include "path/pathmodel.h"
#include "report/json.h"

#include <cmath>

namespace pathcalc::report {

namespace {

std::string_view formName(planning::PowerForm form) {
    switch (form) {
        case planning::PowerForm::emrp:
            return "emrp";
        case planning::PowerForm::erp:
            return "erp";
        case planning::PowerForm::eirp:
            return "eirp";
        case planning::PowerForm::fieldAt1km:
            return "field-at-1km";
        case planning::PowerForm::transmitterOutput:
            break;
    }
    return "transmitter-output";
}

std::string_view modelsName(path::Models m) {
    switch (m) {
        case path::Models::classic:
            return "classic";
        case path::Models::p368:
            return "p368";
        case path::Models::both:
            break;
    }
    return "both";
}

struct Object {
    std::string& out;
    bool first = true;

    void key(std::string_view k) {
        if (!first) out += ',';
        first = false;
        appendJsonKey(out, k);
    }
    void number(std::string_view k, double v) {
        key(k);
        appendJsonNumber(out, v);
    }
    void text(std::string_view k, std::string_view v) {
        key(k);
        appendJsonString(out, v);
    }
};

}  // namespace

std::string inputsJsonLine(std::string_view command, const path::PathInputs& in,
                           planning::FieldUnit unit) {
    std::string out = "{";
    Object top{out};
    top.text("command", command);
    top.key("inputs");
    out += '{';
    Object o{out};
    o.number("frequency_MHz", in.frequencyMHz);
    o.key("path");
    out += '[';
    const std::vector<path::PathSection> sections = path::pathSections(in);
    for (const path::PathSection& s : sections) {
        if (&s != &sections.front()) out += ',';
        out += '{';
        Object section{out};
        section.number("length_km", s.lengthKm);  // null: open-ended
        section.key("ground");
        if (s.label.empty())
            out += "null";
        else
            appendJsonString(out, s.label);
        section.number("sigma_S_per_m", s.ground.conductivitySPerM);
        section.number("epsilon", s.ground.permittivity);
        out += '}';
    }
    out += ']';
    o.text("power_form", formName(in.powerForm));
    o.number("power_given", in.powerValue);
    o.number("power_W", in.powerW);
    o.number("tx_efficiency_percent", in.txEfficiency);
    o.number("emrp_W", in.powerW * in.txEfficiency / 100);
    o.number("rx_efficiency_percent", in.rxEfficiency);
    o.number("tx_height_m", in.txHeightM);
    o.number("rx_height_m", in.rxHeightM);
    o.text("polarization",
           in.polarization == p368::Polarization::vertical ? "vertical" : "horizontal");
    o.number("ns_N_units", in.ns);
    o.text("model", modelsName(in.models));
    o.text("field_unit", planning::unitName(unit));
    out += "}}\n";
    return out;
}

}  // namespace pathcalc::report
