// The commands' output as the tests read it: text split at a character, and
// CSV rows split into their cells (no cell of the rows read holds a comma).
#pragma once

#include <string>
#include <vector>

namespace pathcalc::e2e {

inline std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> v;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find(at, from)) != std::string::npos; from = end + 1)
        v.push_back(text.substr(from, end - from));
    v.push_back(text.substr(from));
    return v;
}

// The CSV's rows, each split into its cells, the header first; CRLF or LF
// line ends.
inline std::vector<std::vector<std::string>> csv(const std::string& out) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : split(out, '\n'))
        if (!line.empty())
            rows.push_back(
                split(line.substr(0, line.size() - (line.ends_with('\r') ? 1 : 0)), ','));
    return rows;
}

}  // namespace pathcalc::e2e
