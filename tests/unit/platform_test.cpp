// The PC's devices, and the order in which the drivers use its ports.
#include <gmock/gmock.h>

#include "hardware/analyser.h"
#include "hardware/crate_controller.h"
#include "platform/isa_bus.h"
#include "platform/key_decoder.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "rig/home.h"
#include "shell/override.h"
#include "shell/text.h"

namespace mirvo::test {
namespace {

using namespace platform;

// Writes every access down, in hexadecimal. A port reads as its own low byte.
struct Recorder : Bus {
    std::uint8_t in(Port port) override {
        log += Name::format("%X? ", port);
        return port;
    }
    void out(Port port, std::uint8_t value) override { log += Name::format("%X=%X ", port, value); }
    // Memory reads give 0 and leave nothing in the log, so the expected strings show port reads
    // but not these.
    std::uint8_t peek(Address /*address*/) override { return 0; }
    void fill(Address address, std::uint32_t count, std::uint8_t value) override {
        log += Name::format("%X*%X=%X ", address, count, value);
    }
    Time next_change(Time /*after*/) override { return never; }

    // Empties the log, so each expectation sees only the accesses since the one before.
    std::string take() { return std::exchange(log, ""); }

    std::string log;
    // Drivers find their bus through attached_bus, so a test needs only a Recorder in scope. It
    // holds this object's address, so a recorder must stay where it was made.
    Override<Bus*> attached{attached_bus, this};
};

TEST(Drivers, CrateControllerUsesItsPortsInOrder) {
    Recorder bus;
    cam_init();
    EXPECT_EQ(bus.take(), "24F=0 246=40 ");
    // Each register takes one byte: station 0x108 goes out as 8, and the 7F on top of the data is
    // dropped. The write to 247 comes after station, function, sub-address and data are in place.
    cam_w24({.n = 0x108, .f = 16, .a = 3}, 0x7F123456);
    EXPECT_EQ(bus.take(), "245=8 244=10 243=3 242=56 241=34 240=12 247=0 248? 248? ");
    // The bytes are read as 24A, 24B, 249, but 249 is the highest: 49, 4A, 4B make 0x494A4B.
    EXPECT_EQ(cam_r24({.n = 6, .f = 0, .a = 2}).data, 0x494A4B);
    EXPECT_EQ(bus.take(), "245=6 244=0 243=2 247=0 248? 248? 24A? 24B? 249? ");
}

TEST(Drivers, AnalyserInBothModes) {
    Recorder bus;
    mca_clear();
    EXPECT_THAT(bus.take(), testing::StartsWith("D0000*3FFF=0 D8000*1=70 "));
    mca_start();
    EXPECT_EQ(bus.take(), "D8000*1=70 D8001*1=50 D8002*1=FC D8003*1=13 D8004*1=0 D8005*1=C3 ");
    const Override on_ports(mca, analyser_on_ports);
    mca_irq_mask();
    // Port 21 reads as 0x21, and setting bit 3 gives 0x29, so the other mask bits are kept.
    EXPECT_EQ(bus.take(), "21? 21=29 ");
    mca_start();
    EXPECT_THAT(bus.take(), testing::StartsWith(
                                "1E2=3 1E1=80 1E0=CA 1E2=3 1E1=80 1E0=C8 1E2=0 1E1=80 1E0=28 "));
    // Three bytes of E0 from port 1E0 are one channel's count, so a range from 1023 to 5000 adds
    // up just that one.
    EXPECT_EQ(mca_sum(1023, 5000), 0xE0E0E0);
}

TEST(IsaBus, WorksOnFilesAndOpensTheMemoryOnlyWhenItIsNeeded) {
    const Home home;
    EXPECT_THROW(IsaBus(home.path("ports"), home.path("memory")), Fault);
    home.write("ports", std::string(0x400, 'p'));
    IsaBus bus(home.path("ports"), home.path("memory"));
    bus.out(0x245, 'N');
    // The port number is the offset in the file, and the neighbouring bytes stay untouched.
    EXPECT_EQ(home.read("ports").substr(0x244, 3), "pNp");
    EXPECT_EQ(bus.in(0x248), 'p');
    // The memory file does not exist yet, which matters only at this first access. The same bus
    // works once the file is there, so the failure does not stick.
    EXPECT_THROW(bus.peek(0xD0000), Fault);

    home.write("memory", std::string(0xE0000, 'm'));
    bus.fill(0xD8000, 2, 'x');
    EXPECT_EQ(home.read("memory").substr(0xD7FFF, 4), "mxxm");
    EXPECT_EQ(bus.peek(0xD0004), 'm');
    // The file is 0xE0000 bytes long, so 0xDFFFF is its last address.
    EXPECT_THROW(bus.peek(0xE0000), Fault);
}

TEST(KeyDecoder, KnowsTerminalsAndWaitsForTheRestOfASequence) {
    // The true in a key marks a scan code, as with Alt and a letter. An unknown sequence is
    // swallowed whole, leaving only the q after it.
    const struct {
        const char* terminal;
        const char* bytes;
        Key key;
    } cases[] = {
        {"xterm", "\033OP", {scan::f1, true}},  {"xterm", "\033[21~", {scan::f10, true}},
        {"linux", "\033[[C", {scan::f3, true}}, {"unheard-of", "\033[A", {scan::up, true}},
        {"xterm", "\177", {ascii::backspace}},  {"xterm", "\033[99;9zq", {'q'}},
        {"xterm", "\033a", {0x1E, true}},       {"linux", "\033M", {0x32, true}},
        {"xterm", "\0331", {0x78, true}},       {"xterm", "\033=", {0x83, true}},
        {"xterm", "\033.", {0x34, true}},       {"xterm", "\033!", {0x78, true}},
    };
    for (const auto [terminal, bytes, key] : cases) {
        KeyDecoder decoder(terminal);
        std::vector<Key> keys;
        // Bytes come singly and the decoder is drained after each, so a sequence decoded too early
        // would show up as extra keys.
        for (const char byte : std::string_view(bytes)) {
            decoder.feed({&byte, 1});
            while (const auto next = decoder.next(true)) keys.push_back(*next);
        }
        EXPECT_THAT(keys, testing::ElementsAre(key)) << bytes + 1;
    }
    KeyDecoder decoder("xterm");
    decoder.feed("\033");
    // A lone escape may be the start of a sequence, so next(true) holds it back; next(false) stops
    // waiting and gives Esc.
    EXPECT_EQ(decoder.next(true), std::nullopt);
    EXPECT_EQ(decoder.next(false), Key{ascii::esc});
    decoder.feed("a");
    EXPECT_EQ(decoder.next(true), Key{'a'});
}

TEST(Screen, ClipsWhatFallsOffThePage) {
    screen.reset(true);
    screen.set_drawing_colour(17);
    // The rectangle is cut to the page and includes its end row: row 0 is filled, row 1 is not.
    // Colour 17 lands as 1, its low four bits.
    screen.fill({-50, -50, 5000, 0});
    screen.set_position({99, 1});
    screen.set_active_page(1);
    screen.write("lost");
    EXPECT_THAT(screen.page(0).pixels[0], testing::Each(1));
    EXPECT_THAT(screen.page(0).pixels[1], testing::Each(0));
    EXPECT_THAT(screen.page(1).pixels[Screen::height - 5], testing::Each(0));
}

}  // namespace
}  // namespace mirvo::test
