// The compiled coefficient tables hold, cell for cell and bit for bit, the
// values of the CSV files they were generated from, each read here on its
// own; and every cell of each table is one of the files' rows.
#include "noise/coefficients.h"

#include "csv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <tuple>

namespace pathcalc::noise {
namespace {

using test::Csv;
using test::readCsv;
namespace table = coefficients;

const std::string folder = PATHCALC_P372_FOLDER;

int index(const Csv& csv, std::size_t row, const char* column) {
    return std::atoi(csv.field(row, column).c_str()) - 1;
}

// Each row's value against the table's cell, and the count of distinct
// cells the rows name against the table's size.
template <typename Cell>
void expectTable(const std::string& file, std::size_t cells, Cell cellOf) {
    const Csv csv = readCsv(folder + "/" + file);
    ASSERT_FALSE(csv.rows.empty()) << file;
    std::set<const double*> seen;
    for (std::size_t r = 0; r < csv.rows.size(); ++r) {
        const double* cell = cellOf(csv, r);
        ASSERT_NE(cell, nullptr) << file << " row " << r + 2 << " names no cell";
        EXPECT_EQ(*cell, csv.number(r, "value")) << file << " row " << r + 2;
        EXPECT_TRUE(seen.insert(cell).second) << file << " row " << r + 2 << " repeats a cell";
    }
    EXPECT_EQ(seen.size(), cells) << file;
}

bool inside(int i, int n) { return i >= 0 && i < n; }

TEST(Coefficients, TheCompiledTablesHoldTheFilesValues) {
    expectTable("fakp.csv", sizeof table::fakp / sizeof(double), [](const Csv& c, std::size_t r) {
        const int m = index(c, r, "month"), b = index(c, r, "time_block");
        const int k = index(c, r, "lon_term"), j = index(c, r, "lat_term");
        const bool ok = inside(m, table::months) && inside(b, table::timeBlocks) &&
                        inside(j, table::latitudeTerms) && inside(k, table::longitudeTerms);
        return ok ? &table::fakp[m][b][j][k] : nullptr;
    });
    expectTable("fakabp.csv", sizeof table::fakabp / sizeof(double),
                [](const Csv& c, std::size_t r) {
                    const int m = index(c, r, "month"), b = index(c, r, "time_block");
                    const int t = index(c, r, "term");
                    const bool ok =
                        inside(m, table::months) && inside(b, table::timeBlocks) && inside(t, 2);
                    return ok ? &table::fakabp[m][b][t] : nullptr;
                });
    expectTable("fam.csv", sizeof table::fam / sizeof(double), [](const Csv& c, std::size_t r) {
        const int m = index(c, r, "month"), col = index(c, r, "column");
        const int i = index(c, r, "coef");
        const bool ok = inside(m, table::months) && inside(col, table::columns) &&
                        inside(i, table::famCoefficients);
        return ok ? &table::fam[m][col][i] : nullptr;
    });
    expectTable("dud.csv", sizeof table::dud / sizeof(double), [](const Csv& c, std::size_t r) {
        const int m = index(c, r, "month"), s = index(c, r, "statistic");
        const int col = index(c, r, "column"), i = index(c, r, "coef");
        const bool ok = inside(m, table::months) && inside(s, table::statistics) &&
                        inside(col, table::columns) && inside(i, table::dudCoefficients);
        return ok ? &table::dud[m][s][col][i] : nullptr;
    });
}

}  // namespace
}  // namespace pathcalc::noise
