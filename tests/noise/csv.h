// A reader of the comma-separated reference files of the noise tests: a
// header line naming the columns, then rows of plain fields (no quoting),
// lines ended by LF or CR LF.
#pragma once

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace pathcalc::noise::test {

struct Csv {
    std::map<std::string, std::size_t> columns;
    std::vector<std::vector<std::string>> rows;

    // The field of a row under a column name; throws for an unknown name.
    const std::string& field(std::size_t row, const std::string& column) const {
        return rows.at(row).at(columns.at(column));
    }
    double number(std::size_t row, const std::string& column) const {
        return std::strtod(field(row, column).c_str(), nullptr);
    }
};

inline std::vector<std::string> fieldsOf(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) fields.push_back(field);
    return fields;
}

// The file's header and rows; no rows when it cannot be read.
inline Csv readCsv(const std::string& path) {
    Csv csv;
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line)) return csv;
    const std::vector<std::string> names = fieldsOf(line);
    for (std::size_t i = 0; i < names.size(); ++i) csv.columns[names[i]] = i;
    while (std::getline(in, line))
        if (!line.empty()) csv.rows.push_back(fieldsOf(line));
    return csv;
}

}  // namespace pathcalc::noise::test
