// Help, the browser, and both temperature back ends.
#include <algorithm>

#include "rig/lab.h"

namespace mirvo::test {
namespace {

// Lets a test put shell scripts where the outside programs are, so that the words each one
// receives can be read from the output.
class Outside : public Lab {
protected:
    // Replaces a program by one that shows its arguments.
    void stand_in(const std::string& name, const std::string& more = "") const {
        // printf repeats its format for each argument, so the script's own name and every word
        // come out in their own brackets, and spaces or empty words would show. sed turns the home
        // directory into ~, which keeps the expected text the same wherever that directory lies.
        // The lines in more run after this.
        home.write(
            "c/mirvo/bin/" + name,
            "#!/bin/sh\nprintf '[%s]' \"${0##*/}\" \"$@\" | sed \"s|$MIRVO_HOME|~|g\"\n" + more);
        std::filesystem::permissions(home.path("c/mirvo/bin/" + name),
                                     std::filesystem::perms::owner_all);
    }
};

TEST_F(Outside, Help) {
    // A shell that expanded the last word would turn it into x12.
    expect_exchanges({
        {"help", "an asc br isc fpk frz gmv gor jsc gs dmot lup mme mot mpk\nmsc"},
        {"help line", "No command or variable", "line up"},
        {"help pkup", "pkup N -MOTOR DELTA"},
        {"help w12", "omega of orientation reflection"},
        {"help -k MONOCHROMATOR", "efix : 1:"},
        {"help -k --version", ": ", "GNU"},
        {"help $(echo${IFS}x$((3*4)))", "No command", "x12"},
    });
}

TEST_F(Outside, ProgramsGetTheirWordsAsTheyStand) {
    lay_down();
    for (const char* name : {"readtemp", "settemp", "deltemp", "chgt", "dchgt", "browse"})
        stand_in(name);
    const std::string long_word(100, 'w');
    // The backquotes and the > must arrive as plain characters: a shell on the way would run id
    // and write a file x.
    const Result result = run("t_fil = 1\nrt\nst 77 `id`>x\ndt 5 y\nchgt 300 60 " + long_word +
                              "\ndchg -5 30\nty 7\n");
    const std::string data = "[~/c/data/r0/scan.001]";
    for (const std::string& call : std::vector<std::string>{
             "[readtemp][1][~/printer.txt]" + data + "[1][1]", "[settemp][77][`id`>x]" + data,
             "[deltemp][5.000000][3][~/printer.txt]" + data + "[1][1]",
             "[chgt][300.000000][60.000000][" + long_word + "]", "[dchgt][-5.000000][30.000000]\r",
             "[browse][~/c/data/r0/scan.007]"}) {
        EXPECT_THAT(result.out, HasSubstr(call));
    }
}

TEST_F(Outside, SimulatedTemperatureGoesIntoTheDataFileInItsPlace) {
    // 77 raised by 3 and lowered by 0.5 gives the 79.5 expected below.
    run("phd\nst 77\ndchg 3 1\nct\ndt -0.5\ntchk = 1\nasc 0 0 0 0 0 0 0 0 1 100\n");
    EXPECT_THAT(
        home.data(first_run),
        testing::ContainsRegex("Simulated temperature: 77.000 K\n.*CT:.*79.500 K\n.*79.500 K\n$"));
}

TEST_F(Outside, TemperatureProgramsGetTheDataFileByItsWholeName) {
    lay_down();
    // The space in the name shows whether it is kept whole on its way to the temperature program.
    home.write("c/mirvo/mrv_init.", "df = my scan\nend\n");
    run("asc 0 0 0 0 0 0 0 0 1 100\nst 77\n");
    EXPECT_THAT(home.read("c/data/r0/my scan.101"), HasSubstr("Simulated temperature: 77.000 K"));
    EXPECT_FALSE(std::filesystem::exists(home.path("c/data/r0/myscan.101")));
}

TEST_F(Outside, WhatGoesWrongIsSaid) {
    lay_down();
    std::filesystem::remove(home.path("c/mirvo/bin/settemp"));
    stand_in("readtemp", "rm -r \"$MIRVO_HOME/c/data\"\n");
    const Result result = run("st 77\nrt\n");
    EXPECT_THAT(result.err, HasSubstr("Cannot run settemp"));
    EXPECT_THAT(result.err, HasSubstr("Cannot reopen the data file"));
}

TEST_F(Outside, SerialControllerGetsOnlyValidSetPoints) {
    simulate();
    const Result result =
        run_with_input(home, "dt 1\nst 10\ndt -0.05\ndt 245.5\nrt\nchgt 1 1\nst 6800\ndt 1\n",
                       {.words = {BIN_DIR "/mirvo-serial"}});
    std::string bytes;
    for (const std::string& line : lines_of(home.read("trace"))) {
        // Each such trace line holds one byte in hex, behind the word and one separator.
        if (line.starts_with("serial"))
            bytes += static_cast<char>(std::stoi(line.substr(7), nullptr, 16));
    }
    // Set points go out in tenths: 10 is S0100. The refused step to 9.95 leaves 10 standing, so
    // adding 245.5 gives 255.5, sent as S2555. Neither 9.95 nor 6800 reaches the line.
    EXPECT_EQ(bytes, "S0100\rS2555\r");
    EXPECT_EQ(occurrences(result.out, "Current temperature is not valid."), 2);
    EXPECT_THAT(result.out, HasSubstr("Requested temperature 9.9 not valid."));
}

}  // namespace
}  // namespace mirvo::test
