// Files and the text in them.
#include "rig/home.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace mirvo::test {

// Gives a test a scratch directory that lives as long as its Home object, and reads back what was
// left there. Text comes in whole through read_file, is cut up by lines_of, and becomes trace
// cycles or rows of numbers; lines that don't fit are dropped without an error.
Home::Home() {
    std::string name = std::filesystem::temp_directory_path() / "mirvo-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("no scratch directory");
    root_ = name;
}

Home::~Home() {
    // With an error code, a failed removal is ignored; an exception leaving a destructor would end
    // the test program.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string Home::read(const std::string& name) const { return read_file(path(name)); }

void Home::write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name)) << text;
}

std::string Home::data(int run) const {
    std::ostringstream name;
    // Run 7 gives scan.007.
    name << "c/data/r0/scan." << std::setw(3) << std::setfill('0') << run;
    return read(name.str());
}

std::vector<Cycle> Home::cycles() const {
    std::vector<Cycle> cycles;
    for (const std::string& line : lines_of(read("trace"))) {
        if (Cycle c{}; std::istringstream(line) >> c.n >> c.a >> c.f >> c.data) cycles.push_back(c);
    }
    return cycles;
}

std::string read_file(const std::filesystem::path& path) {
    std::ostringstream text;
    // A file that can't be opened gives an empty string, not an error.
    text << std::ifstream(path).rdbuf();
    return text.str();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

int occurrences(const std::string& text, const std::string& piece) {
    int count = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

std::vector<Row> rows_of(const std::string& text) {
    std::vector<Row> rows;
    for (const std::string& line : lines_of(text)) {
        // Only the text after the last carriage return counts. Without one, npos + 1 wraps to 0
        // and the whole line is read.
        std::istringstream words(line.substr(line.rfind('\r') + 1));
        Row row;
        for (double number = 0; words >> number;) row.push_back(number);
        // A word stops the reading before the end, so "1 2 steps" is dropped whole.
        if (words.eof() && !row.empty()) rows.push_back(row);
    }
    return rows;
}

Row column(const std::vector<Row>& rows, std::size_t index) {
    Row values;
    for (const Row& row : rows) values.push_back(row.at(index));
    return values;
}

double number_after(const std::string& text, const std::string& label) {
    const std::size_t at = text.rfind(label);
    // A label with no number behind it gives 0, because strtod converts nothing.
    return at == std::string::npos ? NAN : std::strtod(&text[at + label.size()], nullptr);
}

}  // namespace mirvo::test
