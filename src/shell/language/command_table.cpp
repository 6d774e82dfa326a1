// Binds the command words to their handlers.
#include "shell/language/command_table.h"

#include "display/video.h"
#include "geometry/calculate_commands.h"
#include "geometry/energy.h"
#include "geometry/orientation_commands.h"
#include "hardware/analyser_commands.h"
#include "hardware/counting.h"
#include "hardware/manual_cycles.h"
#include "hardware/nap.h"
#include "hardware/outputs.h"
#include "hardware/temperature.h"
#include "motion/angle_scans.h"
#include "motion/count_commands.h"
#include "motion/find_peak.h"
#include "motion/hkl_scans.h"
#include "motion/line_up.h"
#include "motion/motor_moves.h"
#include "motion/position_commands.h"
#include "motion/reflection_moves.h"
#include "motion/scan_steps.h"
#include "motion/variable_scans.h"
#include "powder/powder_scans.h"
#include "shell/console/divert.h"
#include "shell/console/escapes.h"
#include "shell/console/help.h"
#include "shell/files/command_files.h"
#include "shell/files/data_header.h"
#include "shell/files/file_commands.h"
#include "shell/files/list_editor.h"
#include "shell/files/saved_state.h"
#include "shell/files/stored_lists.h"
#include "shell/files/title.h"
#include "shell/language/scan_list.h"
#include "shell/parameters/columns.h"
#include "shell/parameters/integration.h"
#include "shell/parameters/motor_commands.h"
#include "shell/parameters/scalers.h"
#include "shell/startup/leaving.h"
#include "shell/startup/startup.h"

namespace mirvo {
namespace {

// Pairs each command word with the function that carries it out. The interpreter looks up args[0]
// here and calls the handler, which takes no arguments and finds its words in args. The position
// of a row carries meaning: the interpreter compares it with check_cmds, so the first 25 rows,
// "an" to "vlup", also run while a list is only checked, and "vsc" is the first that does not. A
// row added or removed among them therefore needs check_cmds changed along with ncmds, or a
// command at the boundary changes sides. Some words share a handler, as "br" and "pbr" do.
constexpr bool asks = true;

}  // namespace

// `to_array` makes a row too few or too many a compile error.
const std::array<CommandRow, ncmds> cmd_tab = std::to_array<CommandRow>({
    {"an", an_cmd},
    {"asc", asc_cmd, asks},
    {"br", br_cmd},
    {"isc", isc_cmd, asks},
    {"fpk", fpk},
    {"frz", frz},
    {"gmv", gmv_cmd},
    {"gor", gor},
    {"jsc", jscan, asks},
    {"gs", gs_cmd},
    {"dmot", dmot_cmd, asks},
    {"lup", lup, asks},
    {"mme", mme},
    {"mot", mot_cmd, asks},
    {"mpk", mpk_cmd},
    {"msc", msc_cmd, asks},
    {"mv", mv_cmd},
    {"mz", mz_cmd},
    {"om", om_cmd},
    {"pbr", br_cmd},
    {"pkup", pkup, asks},
    {"pl", pl_cmd},
    {"rsc", rsc_cmd, asks},
    {"tt", tt_cmd},
    {"vlup", vlup, asks},
    // The rest are skipped in a checking pass.
    {"vsc", vscan, asks},
    {"pow", pow_cmd, asks},
    {"pov", pov_cmd, asks},
    {"cal", cal},
    {"clo", clo_cmd},
    {"cty", cty_cmd},
    {"cvid", cvid_cmd},
    {"gm", gm_cmd},
    {"mcset", mcset},
    {"md", md_cmd, asks},
    {"roi", roi},
    {"sp", sp},
    {"ty", ty_cmd, asks},
    {"att", att_cmd},
    {"dump", dump_cmd},
    {"!", sh_cmd},
    {"-", neg_scat_cmd},
    {"ca", ca_cmd},
    {"ci", ci},
    {"cme", cme},
    {"cma", cma},
    {"cm", cm_cmd, asks},
    {"co", co},
    {"cr", cr},
    {"cs", cs_cmd},
    {"ct", ct},
    {"da", da_cmd, asks},
    {"div", div_cmd},
    {"ds", ds_cmd, asks},
    {"ea", ea_cmd},
    {"ec", ec},
    {"ed", ed_cmd},
    {"end", end, asks},
    {"es", es_cmd},
    {"fi", fi_cmd},
    {"ex", exec, asks},
    {"file", fi_cmd},
    {"form", form_cmd, asks},
    {"ga", ga_cmd},
    {"title", title_cmd, asks},
    {"help", help},
    {"hpar", hpar_cmd},
    {"hset", hset},
    {"ifor", ifor_cmd, asks},
    {"init", init_cmd},
    {"intg", intg},
    {"lm", lm},
    {"look", look_cmd},
    {"minh", minhib},
    {"mod", mod_cmd},
    {"mpar", mpar_cmd},
    {"mset", mset},
    {"or", or_cmd},
    {"p", p_cmd},
    {"phd", phd_cmd, asks},
    {"ppk", ppk_cmd},
    {"pr", pr},
    {"rest", restart},
    {"rl", rl_cmd},
    {"save", save_cmd},
    {"sc", sc_cmd, asks},
    {"slot", slots},
    {"sor", sor},
    {"spar", spar_cmd},
    {"sset", sset_cmd},
    {"trans", trans_cmd, asks},
    {"tw", tw, asks},
    {"utran", utran_cmd},
    {"v", v_cmd},
    {"wait", wait},
    {"wh", wh},
    {"iset", iset_cmd},
    {"i1set", i1set_cmd},
    {"i2set", i2set_cmd},
    {"iparm", iparm_cmd},
    {"dv", dv_cmd, asks},
    {"cz", cz_cmd},
    {"cset", cset, asks},
    {"cre", cread, asks},
    {"cwr", cwrite, asks},
    {"st", [] { temperature.set(); }},
    {"rt", [] { temperature.show(); }},
    {"dt", [] { temperature.step(); }},
    {"chgt", [] { temperature.ramp(); }},
    {"dchg", [] { temperature.ramp(); }},
});

}  // namespace mirvo
