// A scratch MIRVO_HOME, and ways to read what the program has left there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mirvo::test {

using Row = std::vector<double>;

// A line of the crate's trace.
struct Cycle {
    int n;
    int a;
    int f;
    long data;
};

class Home {
public:
    Home();
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;
    ~Home();

    std::filesystem::path path(const std::string& name = "") const {
        return name.empty() ? root_ : root_ / name;
    }
    std::string read(const std::string& name) const;
    void write(const std::string& name, const std::string& text) const;

    std::string data(int run) const;
    // The cycles of the last start, if the simulator was told to trace into "trace".
    std::vector<Cycle> cycles() const;

private:
    std::filesystem::path root_;
};

std::string read_file(const std::filesystem::path& path);
std::vector<std::string> lines_of(const std::string& text);
int occurrences(const std::string& text, const std::string& piece);
// The lines that hold nothing but numbers, as an operator would see them.
std::vector<Row> rows_of(const std::string& text);
Row column(const std::vector<Row>& rows, std::size_t index);
// The number behind the last `label`; NaN if there is none.
double number_after(const std::string& text, const std::string& label);

}  // namespace mirvo::test
