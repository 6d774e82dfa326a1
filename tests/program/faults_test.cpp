// The real program under signals that come at any moment, and on a full disk.
#include <csignal>
#include <numeric>
#include <random>
#include <thread>

#include "rig/lab.h"

namespace mirvo::test {
namespace {

// Breaks into the running program with signals, a limit on file size or a console that takes no
// output, then looks at what is left on disk. The signal tests first await a sign that the work is
// under way and then pause for a random moment, so that the blow falls inside it. Scans step by a
// fixed 0.01, which lets the position in a record tell its number.
class Faults : public Lab {
protected:
    void pause_at_random() {
        std::this_thread::sleep_for(std::chrono::microseconds(random_() % 3000));
    }

    static std::string long_scan(int points) {
        return no_questions + "asc 0 0 0 0 0.01 0 0 0 " + std::to_string(points) + " 1000\n";
    }

    // The records run from the first point on, with none missing, double or torn.
    static void expect_unbroken(const std::string& text) {
        // Record i must stand at 0.01 * i, so a missing or doubled one puts the next off by a
        // whole step, far beyond the margin, and a torn one has too few columns. A text without
        // records passes, so callers check the number themselves.
        const std::vector<Row> rows = rows_of(text);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ASSERT_THAT(rows[i], SizeIs(col::chi + 1));
            ASSERT_NEAR(rows[i][col::tth], 0.01 * static_cast<double>(i), 1e-6);
        }
    }

private:
    // The seed is the default one: the pauses repeat from run to run, though where they strike in
    // the program still varies.
    std::minstd_rand random_;
};

TEST_F(Faults, CtrlCAtRandomMomentsLosesNoPoint) {
    Process program(home);
    program.type(long_scan(5000));
    program.await("Monitor =");
    int interrupts = 0;
    for (bool done = false; !done; ++interrupts) {
        pause_at_random();
        program.signal(SIGINT);
        // The text heard before the interrupt tells whether the scan had already ended. If not, co
        // resumes it, and awaiting Executing makes sure that the next signal meets a running scan.
        done = program.await("INTERRUPT").find("Execution Done") != std::string::npos;
        program.type("co\n");
        if (!done) program.await("Executing");
    }
    EXPECT_GT(interrupts, 2);
    const std::string file = home.data(first_run);
    expect_unbroken(file);
    const Row counts = column(records(), col::cts);
    EXPECT_THAT(counts, SizeIs(5000));
    // The running sum has to survive the interrupts as well, and the single heading checked next
    // shows that co goes on in the same file.
    EXPECT_NEAR(number_after(file, "Sum =") / std::reduce(counts.begin(), counts.end()), 1, 1e-5);
    EXPECT_EQ(occurrences(file, "Data File ="), 1);
}

TEST_F(Faults, AKilledScanKeepsEveryPointThatWasShown) {
    for (int round = 0; round < 10; ++round) {
        // Without the old files each round writes its data under the name first_run again.
        std::filesystem::remove_all(home.path("c"));
        Process program(home);
        program.type(long_scan(30000));
        program.await("  0.0500 ");
        pause_at_random();
        program.signal(SIGKILL);
        ASSERT_EQ(program.wait(), -SIGKILL);
        expect_unbroken(home.data(first_run));
        // The last line may have been cut by the kill, so only lines that were ended count as
        // shown. The file may hold more than these but not fewer.
        const std::string shown = program.heard().substr(0, program.heard().rfind('\n'));
        EXPECT_GE(records().size(), rows_of(shown).size());
    }
}

TEST_F(Faults, AKilledSaveLeavesAWholeState) {
    lay_down();
    const std::size_t whole = lines_of(home.read("c/mirvo/mrv_vars.")).size();
    std::string saves;
    // Raising ti makes each saved state differ from the one before, by which the wait below can
    // tell that saving has begun.
    for (int i = 0; i < 1000; ++i) saves += "ti = ti + 1; save\n";
    for (int round = 0; round < 20; ++round) {
        Process program(home);
        program.type(saves);
        program.await([&, before = home.read("c/mirvo/mrv_vars.")] {
            return home.read("c/mirvo/mrv_vars.") != before;
        });
        pause_at_random();
        program.signal(SIGKILL);
        program.wait();
        EXPECT_THAT(lines_of(home.read("c/mirvo/mrv_vars.")), SizeIs(whole));
    }
}

TEST_F(Faults, AFullDiskIsReportedAndLosesNothingUnseen) {
    lay_down();
    const std::string state = home.read("c/mirvo/mrv_vars.");
    const Result result =
        run_with_input(home, "fi null l\nfi null t\n" + long_scan(100), {.largest_file = 3000});
    EXPECT_EQ(occurrences(result.out, "Cannot write to the DATA file"), 1);
    // The file and what the program prints after this message together make up the scan: 100
    // records, none lost or repeated where one ends and the other begins.
    const std::string both =
        home.data(first_run) + result.out.substr(result.out.find("This could not be written"));
    EXPECT_THAT(rows_of(both), SizeIs(100));
    expect_unbroken(both);
    EXPECT_THAT(result.out, HasSubstr("LAT_SAVE: Cannot write to"));
    // A save that fails leaves the old state in place, byte for byte.
    EXPECT_EQ(home.read("c/mirvo/mrv_vars."), state);
    EXPECT_NE(result.status, 0);
}

TEST_F(Faults, AFailingConsoleDoesNotKeepPointsFromTheFile) {
    // Each write to /dev/full fails as on a full disk, so the points can reach the file but not
    // the console.
    const Result result = run_with_input(
        home, long_scan(20), {.words = {"sh", "-c", "exec " BIN_DIR "/mirvo >/dev/full"}});
    EXPECT_EQ(occurrences(result.err, "Cannot write to the console"), 1);
    EXPECT_THAT(records(), SizeIs(20));
}

}  // namespace
}  // namespace mirvo::test
