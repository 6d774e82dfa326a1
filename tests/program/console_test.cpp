// The program on real pseudo-terminals: the editor, other programs, and the divert.
#include <termios.h>

#include <csignal>

#include "rig/lab.h"

namespace mirvo::test {
namespace {

// Runs the program on a pseudo-terminal and talks to it as a person at the keyboard would. type
// sends keys, and await blocks until a given text has come and hands back what was heard since the
// last match, so the awaited texts keep test and program in step. The terminal's mode is checked
// beside the text, because the line editor and a program started from the prompt need different
// modes. What the motors did is read from the simulated crate.
class Console : public Lab {
protected:
    const Launch on_terminal{.settings = {"MIRVO_CLOCK=real"}, .line = Wire::Kind::terminal};

    // On SIGTERM the program moves its dialogue to the device on the first line of this file, so
    // the file has to be written before the signal is sent.
    void name_device(const std::string& device) const {
        home.write("c/mirvo/device", device + "\n4242\nvt100\n");
    }
};

// Both flags have to be set: a terminal that still echoes but no longer gathers lines does not
// count. The zeroed mode makes a failed tcgetattr read as not ordinary.
bool in_ordinary_mode(const Wire& terminal) {
    termios mode{};
    ::tcgetattr(terminal.far_end(), &mode);
    return (mode.c_lflag & (ICANON | ECHO)) == (ICANON | ECHO);
}

TEST_F(Console, EditorKeys) {
    const std::string up = "\033[A";
    const std::string left = "\033[D";
    const std::string insert = "\033[2~";
    const std::string del = "\033[3~";
    const std::string start = "\033[H";
    const std::string end = "\033[F";
    Process program(home, on_terminal);
    program.await("\r: ");
    EXPECT_FALSE(in_ordinary_mode(program));
    // The cases share one history, so their order matters. Keys overtype until Insert is pressed:
    // in the second case up recalls ti = 123, two lefts reach the 2, and 7 replaces it, giving
    // 173. In the third, Insert makes room for 55 before the 3 of 173. The fourth goes up three
    // lines, back to 123, and deletes the 2. The last holds two escape sequences that the editor
    // does not know and has to swallow whole.
    const std::pair<std::string, double> cases[] = {
        {"ti = 129\1773", 123},
        {up + left + left + "7", 173},
        {up + left + insert + "55", 17553},
        {up + up + up + left + left + del, 13},
        {"i = 4" + start + insert + "t" + end + "2", 42},
        {std::string(90, ' ') + "ti = 19" + left + left + "2", 29},
        {"ti = 1\033x2\033Q3", 123},
    };
    for (const auto& [keys, value] : cases) {
        program.type(keys + "\r");
        program.await("set to");
        EXPECT_EQ(std::stod(program.await("\n")), value);
    }
    // At the terminal an answer of two keys waits for Enter, whatever is typed behind them.
    program.type("minh th on\rmot 2 1\r");
    program.await("Move anyway? ");
    // The answer takes y and e, refuses w and h, and ends at the first Enter. The second wh is
    // then a command, which the awaited heading proves.
    program.type("yewh\rwh\r");
    program.await("WH:");
    program.type("nonsense\3");
    program.await("INTERRUPT");
    program.type("\033[21~");
    program.await("END: Enter <cr>");
    program.type("\r");
    EXPECT_EQ(program.wait(), 0);
    EXPECT_TRUE(in_ordinary_mode(program));
}

// What an answer or the prompt's line has no room for is refused with the bell as it is typed, and
// only Enter ends the line: nothing typed past its room becomes another line.
TEST_F(Console, WhatALineHasNoRoomForIsRefusedUntilEnter) {
    const std::string title(100, 't');
    // The counts follow from the room left. A definition's line holds 78 keys, so the full stop,
    // 77 y and the 10 keys of the dmot are refused: 88. The heading is typed on behind the 17
    // characters of the old one, which leaves 61: 39 of the 100 t are refused, three deletions
    // make room for !?# and the $ is refused too, 40 in all. The prompt holds 158, so the five
    // keys of 1; wh are lost.
    const struct {
        std::string typed;
        std::string awaited;
        int refused;  // keys, each of which rings the bell
    } dialogue[] = {
        {"minh th on\rmot 2 1\r", "Move anyway? ", 0},
        {"yes\r", "Inhibit flag for TH motor reset to ON", 1},
        {"ds\r1\r", "  >", 0},
        {std::string(78, 'x') + '.' + std::string(77, 'y') + "dmot chi 1\r",
         " 1> " + std::string(78, 'x'), 88},
        {".\rtitle\r", "> Simulated silicon", 0},
        {title + "\b\b\177!?#$\r", "New heading?", 40},
        {"\rtitle\r", "> Simulated silicon" + title.substr(0, 58) + "!?#", 0},
        {"\r\r", "\r: ", 0},
        {"ti = 7" + std::string(152, ' ') + "1; wh\r", "ti set to 7.000000", 5},
        {"look\r", "LOOK:", 0},
    };
    Process program(home, on_terminal);
    program.await("\r: ");
    for (const auto& [typed, awaited, refused] : dialogue) {
        SCOPED_TRACE(typed);
        program.type(typed);
        const std::string heard = program.await(awaited);
        EXPECT_EQ(occurrences(heard, "\a"), refused);
        EXPECT_THAT(heard, Not(HasSubstr("not found")));
        EXPECT_THAT(heard, Not(HasSubstr("WH:")));
    }
    program.await("\r: ");
    program.type("end\r\r");
    EXPECT_EQ(program.wait(), 0);
    // Only the confirmed mot 2 1 moved anything. CHI would stand at 1 if the refused dmot had
    // become a line of its own.
    EXPECT_THAT(circles(), Near({0, 1, 0, 0}));
}

// At the terminal nobody has typed answers for a command that does not run, so it asks nothing, be
// it skipped after a failure or given up with its line.
TEST_F(Console, ACommandThatDoesNotRunAsksNothing) {
    Process program(home, on_terminal);
    program.await("\r: ");
    // A question would hold back the prompt and swallow the next line as its answer. The minh
    // stands in the middle because the mot th lines behind it would ask whether to move anyway if
    // they ran.
    for (const std::string line :
         {"lup 9 0.1 3 100; ds", "lup 9 0.1 3 100; title", "mv 1x 0 0 0; cm", "mv 1x 0 0 0; dv",
          "minh th on", "lup 9 0.1 3 100; mot th 1 0 x", "lup 9 0.1 3 100; dmot chi 1 0 x",
          "mv 1x 0 0 0; mot th 1 0 x", "lup 9 0.1 3 100; phd 100"}) {
        program.type(line + "\r");
        program.await("\r: ");
    }
    program.type("wh\r");
    program.await("WH:");
    program.type("end\r\r");
    EXPECT_EQ(program.wait(), 0);
}

TEST_F(Console, OtherProgramsGetAnOrdinaryTerminalAndTheCtrlC) {
    Process program(home, on_terminal);
    program.await("\r: ");
    // The shell does the sum, so ready2 can come from its output but not from the echo of the
    // typed line. With exec, sleep takes the shell's place and gets the Ctrl-C itself.
    program.type("! echo ready$((1+1)) && exec sleep 100\r");
    program.await("ready2");
    EXPECT_TRUE(in_ordinary_mode(program));
    program.type("\3");
    EXPECT_THAT(program.await("\r: "), Not(HasSubstr("INTERRUPT")));
    EXPECT_FALSE(in_ordinary_mode(program));
    program.type("!\r");
    // The mode is polled because a bare shell prints no text that the test could rely on.
    program.await([&] { return in_ordinary_mode(program); });
    program.type("echo shell$((2+2)); exit\r");
    program.await("shell4");
    program.await("\r: ");
}

TEST_F(Console, DivertMovesAScanToAnotherTerminalAndBack) {
    Wire remote(Wire::Kind::terminal);
    Process program(home, on_terminal);
    program.await("\r: ");
    EXPECT_EQ(home.read("c/mirvo/pidfile"), std::to_string(program.id()) + '\n');
    name_device(remote.device());
    program.type("enq = 0\r# = 101\rasc 0 0 0 0 0 0 0 0 3 60000\r");
    program.await("Monitor =");
    program.signal(SIGTERM);
    remote.await("MIRVO i/o set to " + remote.device());
    remote.await("INTERRUPT");
    // The scan goes on from the remote terminal at the point where the signal stopped it, so the
    // file ends with its three records and none twice.
    remote.type("co\r");
    remote.await("Scan Execution Done");
    EXPECT_THAT(records(), SizeIs(3));
    remote.type("end\r");
    remote.await("Cannot end MIRVO from remote terminal");
    remote.type("div\r");
    program.await("\r: ");

    program.type("wait 100\r");
    program.await("Snoozing");
    program.signal(SIGTERM);
    remote.await("Nap interrupt!");
    // Losing the remote terminal brings the dialogue back, while losing the program's own terminal
    // ends it, as the next test shows.
    remote.hang_up();
    program.await("the console is back here");
    program.type("end\r\r");
    EXPECT_EQ(program.wait(), 0);
}

TEST_F(Console, EveryWayOutStopsTheMotorsAndSavesTheState) {
    // The order matters: home is shared by the rounds, so the case without a device file has to
    // come before the two that write one.
    const std::pair<const char*, std::function<void(Process&)>> ways[] = {
        {"quit key", [](Process& program) { program.type("\034"); }},
        {"lost terminal", [](Process& program) { program.hang_up(); }},
        {"no device file", [](Process& program) { program.signal(SIGTERM); }},
        {"bad device",
         [this](Process& program) {
             name_device("/nowhere");
             program.signal(SIGTERM);
         }},
        {"damaged device file",
         [this](Process& program) {
             home.write("c/mirvo/device", "\xFF");
             program.signal(SIGTERM);
         }},
    };
    simulate();
    int marker = 0;
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        Process program(home, on_terminal);
        program.await("\r: ");
        // A new nfpk in each round proves that the state was saved in this round and is not left
        // from the one before.
        program.type("nfpk = " + std::to_string(++marker) + "; dmot 1 90 10\r");
        program.await([this] { return !sent(8, 0, 17).empty(); });
        leave(program);
        // A death by signal would give a negative number, so a positive one means that the program
        // left by itself and reported failure.
        EXPECT_GT(program.wait(), 0);
        EXPECT_TRUE(all_stopped());
        EXPECT_EQ(number_after(home.read("c/mirvo/mrv_vars."), "nfpk ="), marker);
        EXPECT_TRUE(name == std::string("lost terminal") || in_ordinary_mode(program));
    }
}

TEST_F(Console, EvenACrashStopsTheMotors) {
    simulate();
    Process program(home, on_terminal);
    program.await("\r: ");
    program.type("dmot 1 90 10\r");
    program.await([this] { return !sent(8, 0, 17).empty(); });
    // The status is still that of the signal: the motors are stopped and the terminal is restored
    // before the program dies of it.
    program.signal(SIGSYS);
    EXPECT_EQ(program.wait(), -SIGSYS);
    EXPECT_TRUE(all_stopped());
    EXPECT_TRUE(in_ordinary_mode(program));
}

}  // namespace
}  // namespace mirvo::test
