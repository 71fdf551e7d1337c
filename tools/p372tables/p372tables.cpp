// Writes the atmospheric-noise coefficients of ITU-R P.372 (the CSV files of
// reference/p372/) as a C++ source defining the arrays that
// noise/coefficients.h declares. Every value keeps its character string from
// the file, so the compiler rounds it exactly as a reader of the file would.
// The files are checked as they are read: the header, every index within
// its range and agreeing with the columns that repeat it, every value a
// finite number, every cell given exactly once. On any fault it names the
// file and line, writes nothing and exits 1.
//
//   p372tables OUT.cpp FAKP.csv FAKABP.csv FAM.csv DUD.csv
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One array of the output: its C++ declaration, its extents in order and
// the character strings of its cells, flattened in that order.
struct Table {
    std::string name;
    std::vector<int> extents;
    std::vector<std::string> cells;

    Table(std::string n, std::vector<int> e) : name(std::move(n)), extents(std::move(e)) {
        std::size_t size = 1;
        for (const int x : extents) size *= static_cast<std::size_t>(x);
        cells.resize(size);
    }
};

struct Failure {
    std::string message;
};

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) fields.push_back(field);
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

int index(const std::string& text, int low, int high, const std::string& where) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || v < low || v > high)
        throw Failure{where + ": index '" + text + "' is not " + std::to_string(low) + " to " +
                      std::to_string(high)};
    return static_cast<int>(v);
}

void checkNumber(const std::string& text, const std::string& where) {
    // Only what C++ reads the same way as a number literal: digits, a point,
    // an exponent, a sign in front.
    if (text.find_first_not_of("0123456789.Ee+-") != std::string::npos)
        throw Failure{where + ": '" + text + "' is not a number"};
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(v))
        throw Failure{where + ": '" + text + "' is not a finite number"};
}

// Reads one file into table: header must be the given one; cellOf maps a
// row's fields (its location given for messages) to the flattened cell.
template <typename CellOf>
void read(const std::string& path, const std::string& header, Table& table, CellOf cellOf) {
    std::ifstream in(path);
    if (!in) throw Failure{path + ": cannot open"};
    std::string line;
    if (!std::getline(in, line) || line != header)
        throw Failure{path + ":1: header is not '" + header + "'"};
    const std::size_t columns = split(header).size();
    int lineNumber = 1;
    while (std::getline(in, line)) {
        ++lineNumber;
        const std::string where = path + ":" + std::to_string(lineNumber);
        const std::vector<std::string> fields = split(line);
        if (fields.size() != columns)
            throw Failure{where + ": " + std::to_string(fields.size()) + " fields, not " +
                          std::to_string(columns)};
        checkNumber(fields.back(), where);
        std::string& cell = table.cells.at(cellOf(fields, where));
        if (!cell.empty()) throw Failure{where + ": this cell was given before"};
        cell = fields.back();
    }
    for (const std::string& cell : table.cells)
        if (cell.empty()) throw Failure{path + ": not every cell is given"};
}

std::size_t flat(const Table& t, const std::vector<int>& oneBased) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < oneBased.size(); ++i)
        at =
            at * static_cast<std::size_t>(t.extents[i]) + static_cast<std::size_t>(oneBased[i] - 1);
    return at;
}

// The columns 1-6 of fam and dud are the northern hemisphere's time blocks
// 1-6, columns 7-12 the southern's; the files repeat that split.
void checkColumn(int column, const std::string& hemisphere, const std::string& block,
                 const std::string& where) {
    const bool south = column > 6;
    if (hemisphere != (south ? "S" : "N") || block != std::to_string(south ? column - 6 : column))
        throw Failure{where + ": hemisphere and time block do not match column " +
                      std::to_string(column)};
}

void write(std::ostream& out, const Table& t, std::size_t dimension, std::size_t& cell) {
    if (dimension == t.extents.size()) {
        out << t.cells[cell++];
        return;
    }
    out << '{';
    for (int i = 0; i < t.extents[dimension]; ++i) {
        if (i > 0) out << (dimension + 1 == t.extents.size() ? ", " : ",\n");
        write(out, t, dimension + 1, cell);
    }
    out << '}';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: p372tables OUT.cpp FAKP.csv FAKABP.csv FAM.csv DUD.csv\n");
        return 2;
    }
    const std::string out = argv[1];
    Table fakp("fakp", {12, 6, 29, 16});
    Table fakabp("fakabp", {12, 6, 2});
    Table fam("fam", {12, 12, 14});
    Table dud("dud", {12, 5, 12, 5});
    try {
        read(argv[2], "month,time_block,lon_term,lat_term,value", fakp,
             [&](const std::vector<std::string>& f, const std::string& w) {
                 return flat(fakp, {index(f[0], 1, 12, w), index(f[1], 1, 6, w),
                                    index(f[3], 1, 29, w), index(f[2], 1, 16, w)});
             });
        read(argv[3], "month,time_block,term,value", fakabp,
             [&](const std::vector<std::string>& f, const std::string& w) {
                 return flat(fakabp,
                             {index(f[0], 1, 12, w), index(f[1], 1, 6, w), index(f[2], 1, 2, w)});
             });
        read(argv[4], "month,column,hemisphere,time_block,coef,value", fam,
             [&](const std::vector<std::string>& f, const std::string& w) {
                 const int column = index(f[1], 1, 12, w);
                 checkColumn(column, f[2], f[3], w);
                 return flat(fam, {index(f[0], 1, 12, w), column, index(f[4], 1, 14, w)});
             });
        const char* const statistics[] = {"Du", "Dl", "sigma_Du", "sigma_Dl", "sigma_Fam"};
        read(argv[5], "month,statistic,statistic_name,column,hemisphere,time_block,coef,value", dud,
             [&](const std::vector<std::string>& f, const std::string& w) {
                 const int statistic = index(f[1], 1, 5, w);
                 if (f[2] != statistics[statistic - 1])
                     throw Failure{w + ": statistic " + f[1] + " is not named " + f[2]};
                 const int column = index(f[3], 1, 12, w);
                 checkColumn(column, f[4], f[5], w);
                 return flat(dud, {index(f[0], 1, 12, w), statistic, column, index(f[6], 1, 5, w)});
             });
    } catch (const Failure& failure) {
        std::fprintf(stderr, "p372tables: %s\n", failure.message.c_str());
        return 1;
    }

    // Written beside the target and renamed over it: never half a file.
    const std::string partial = out + ".partial";
    {
        std::ofstream file(partial);
        file << "// Generated by tools/p372tables from reference/p372/*.csv: do not edit.\n"
                "#include \"noise/coefficients.h\"\n\n"
                "namespace pathcalc::noise::coefficients {\n\n";
        for (const Table* t : {&fakp, &fakabp, &fam, &dud}) {
            file << "const double " << t->name;
            for (const int x : t->extents) file << '[' << x << ']';
            file << " = ";
            std::size_t cell = 0;
            write(file, *t, 0, cell);
            file << ";\n\n";
        }
        file << "}  // namespace pathcalc::noise::coefficients\n";
        file.close();
        if (!file) {
            std::fprintf(stderr, "p372tables: cannot write %s\n", partial.c_str());
            std::remove(partial.c_str());
            return 1;
        }
    }
    if (std::rename(partial.c_str(), out.c_str()) != 0) {
        std::fprintf(stderr, "p372tables: cannot rename %s to %s\n", partial.c_str(), out.c_str());
        std::remove(partial.c_str());
        return 1;
    }
    return 0;
}
