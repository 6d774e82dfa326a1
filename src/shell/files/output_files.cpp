// Gets text to the data file and the printer, and makes it known when that fails.
#include "shell/files/output_files.h"

#include "platform/console.h"
#include "shell/console/standard_streams.h"

namespace mirvo {
namespace {

// The print routine's own buffer is in use while these are made.
using Complaint = Text<255>;

// Text on its way to one row's stream.
template <std::size_t Capacity>
struct Spool {
    std::string_view text() const { return {chars.data(), size}; }
    bool has_room(std::string_view more) const { return size + more.size() <= Capacity; }

    void add(std::string_view more) { size += more.copy(chars.data() + size, Capacity - size); }

    // A failure is reported once, until the stream has worked again.
    bool write_to(const OutputRow& row) {
        if (size == 0 || row.fp == nullptr) return true;
        const bool written = row.fp->write(text());
        if (!written && !failing) {
            platform::write_error(Complaint::format("\n\aCannot write to the %s file %s: %s\n",
                                                    row.label, row.fname.c_str(),
                                                    platform::last_error()));
        }
        failing = !written;
        if (written) size = 0;
        return written;
    }

    std::array<char, Capacity> chars{};
    std::size_t size = 0;
    bool failing = false;
};

platform::OutputFile data_stream;
Spool<1 << 20> data_spool;  // some ten thousand records
Spool<1 << 16> printer_spool;
int open_records = 0;

// The last resort for what the data file will not take: the operator can still copy it from there.
void spill_data() {
    if (data_spool.size == 0) return;
    platform::write_error(
        Complaint::format("\n\aThis could not be written to %s:\n", data_row.fname.c_str()));
    platform::write_error(data_spool.text());
    data_spool.size = 0;
}

}  // namespace

void flush_data() {
    if (data_spool.write_to(data_row)) printer_spool.write_to(printer_row);
    printer_spool.size = 0;
}

void write_data(std::string_view text, bool to_printer) {
    if (!data_spool.has_room(text) || !printer_spool.has_room(text)) flush_data();
    if (!data_spool.has_room(text)) spill_data();
    if (data_row.fp != nullptr) data_spool.add(text);
    if (to_printer && printer_row.fp != nullptr) printer_spool.add(text);
    if (open_records == 0) flush_data();
}

Record::Record() { ++open_records; }

Record::~Record() {
    if (--open_records > 0) return;
    flush_data();
    platform::flush_console();
}

void close_data() {
    flush_data();
    spill_data();
    data_stream.close();
    data_row.fp = nullptr;
    data_spool.failing = false;
}

bool switch_data(const LongText& name, platform::OutputFile::Mode mode) {
    forbid_while_passing("open a data file");
    close_data();
    if (!data_stream.open(name, mode)) return false;
    data_row.fname = name;
    data_row.fp = &data_stream;
    return true;
}

bool reopen_data() { return switch_data(data_row.fname, platform::OutputFile::Mode::append); }

void close_streams() {
    close_data();
    prn_fp.close();
    close_standard_streams();
}

}  // namespace mirvo
