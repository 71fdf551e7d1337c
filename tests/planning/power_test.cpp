// The forms of radiated power on round numbers.
#include "planning/power.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pathcalc::planning {
namespace {

TEST(Power, EveryFormBecomesTheSameMonopolePower) {
    const struct {
        PowerForm form;
        double value, txEfficiency, emrp;
        const char* why;
    } cases[] = {
        {PowerForm::emrp, 1000, 50, 1000, "EMRP is itself; the efficiency does not count"},
        {PowerForm::eirp, 3000, 100, 1000, "EIRP = 3 EMRP"},
        {PowerForm::erp, 1000 * 3 / 1.64, 100, 1000, "ERP = EIRP / 1.64"},
        {PowerForm::fieldAt1km, 300, 100, 1000, "1 kW EMRP gives 300 mV/m at 1 km"},
        {PowerForm::fieldAt1km, 30, 100, 10, "a tenth of the field, a hundredth of the power"},
        {PowerForm::transmitterOutput, 2000, 50, 1000, "an output times the efficiency"},
        {PowerForm::eirp, 5, 100, 5.0 / 3, "5 W EIRP"},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(emrpW(c.form, c.value, c.txEfficiency), c.emrp, 1e-9 * c.emrp) << c.why;
    EXPECT_NEAR(fieldAt1kmMvm(1000), 300, 1e-12);
    EXPECT_NEAR(fieldAt1kmMvm(emrpW(PowerForm::fieldAt1km, 0.5, 100)), 0.5, 1e-12);
}

// Each form's range, at either end, gives a radiated power the models
// compute with, and every figure made from it is a finite, normal number:
// the output at 100 % in per cent as the rows take it, the field at 1 km,
// and the field a metre from the antenna in uV/m with its square.
TEST(Power, EveryFormsRangeGivesARadiatedPowerTheModelsComputeWith) {
    EXPECT_LE(emrpRangeW.high * 100, 1e300) << "far inside the doubles";
    EXPECT_GE(emrpRangeW.low / 1e6, 1e-300);
    const struct {
        PowerForm form;
        const char* why;
    } forms[] = {
        {PowerForm::transmitterOutput, "an output, at any efficiency of the calculator's"},
        {PowerForm::emrp, "EMRP"},
        {PowerForm::erp, "ERP: EMRP 0.547 of it"},
        {PowerForm::eirp, "EIRP: EMRP a third of it"},
        {PowerForm::fieldAt1km, "a field at 1 km: EMRP its square over 90"},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.why);
        for (const double value : {formRange(f.form).low, formRange(f.form).high})
            for (const double efficiency : {efficiencyRange.low, efficiencyRange.high}) {
                const double p = emrpW(f.form, value, efficiency);
                EXPECT_TRUE(emrpRangeW.contains(p)) << value << " gives " << p << " W EMRP";
                const double uVmAt1m = fieldAt1kmMvm(p) * 1e6;
                for (const double figure : {p * 100, fieldAt1kmMvm(p), uVmAt1m * uVmAt1m})
                    EXPECT_TRUE(std::isnormal(figure)) << figure;
            }
    }
    // The round figures the options state.
    EXPECT_EQ(formRange(PowerForm::eirp).low, 1e-9);
    EXPECT_EQ(formRange(PowerForm::fieldAt1km).high, 100000);
}

}  // namespace
}  // namespace pathcalc::planning
