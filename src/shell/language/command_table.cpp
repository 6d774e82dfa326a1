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

// `to_array` makes a row too few or too many a compile error.
const std::array<CommandRow, ncmds> cmd_tab = std::to_array<CommandRow>({
    {"an", an_cmd},
    {"asc", asc_cmd, pass_scan},
    {"br", br_cmd},
    {"isc", isc_cmd, pass_scan},
    {"fpk", fpk},
    {"frz", frz},
    {"gmv", gmv_cmd},
    {"gor", gor},
    {"jsc", jscan, pass_listed_scan},
    {"gs", gs_cmd},
    {"dmot", dmot_cmd, pass_mot},
    {"lup", lup, pass_scan},
    {"mme", mme},
    {"mot", mot_cmd, pass_mot},
    {"mpk", mpk_cmd},
    {"msc", msc_cmd, pass_scan},
    {"mv", mv_cmd},
    {"mz", mz_cmd},
    {"om", om_cmd},
    {"pbr", br_cmd},
    {"pkup", pkup, pass_scan},
    {"pl", pl_cmd},
    {"rsc", rsc_cmd, pass_scan},
    {"tt", tt_cmd},
    {"vlup", vlup, pass_listed_scan},
    // The rest are skipped in a checking pass.
    {"vsc", vscan, pass_scan},
    {"pow", pow_cmd, pass_scan},
    {"pov", pov_cmd, pass_scan},
    {"cal", cal},
    {"clo", clo_cmd},
    {"cty", cty_cmd},
    {"cvid", cvid_cmd},
    {"gm", gm_cmd},
    {"mcset", mcset},
    {"md", md_cmd},
    {"roi", roi},
    {"sp", sp},
    {"ty", ty_cmd},
    {"att", att_cmd},
    {"dump", dump_cmd},
    {"!", sh_cmd},
    {"-", neg_scat_cmd},
    {"ca", ca_cmd},
    {"ci", ci},
    {"cme", cme},
    {"cma", cma},
    {"cm", cm_cmd, pass_cm},
    {"co", co},
    {"cr", cr},
    {"cs", cs_cmd},
    {"ct", ct},
    {"da", da_cmd, pass_da},
    {"div", div_cmd},
    {"ds", ds_cmd, pass_ds},
    {"ea", ea_cmd},
    {"ec", ec},
    {"ed", ed_cmd},
    {"end", end, pass_end},
    {"es", es_cmd},
    {"fi", fi_cmd},
    {"ex", exec, pass_exec},
    {"file", fi_cmd},
    {"form", form_cmd, pass_form},
    {"ga", ga_cmd},
    {"title", title_cmd, pass_title},
    {"help", help},
    {"hpar", hpar_cmd},
    {"hset", hset},
    {"ifor", ifor_cmd, pass_ifor},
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
    {"phd", phd_cmd},
    {"ppk", ppk_cmd},
    {"pr", pr},
    {"rest", restart},
    {"rl", rl_cmd},
    {"save", save_cmd},
    {"sc", sc_cmd, pass_sc},
    {"slot", slots},
    {"sor", sor},
    {"spar", spar_cmd},
    {"sset", sset_cmd},
    {"trans", trans_cmd, pass_trans},
    {"tw", tw, pass_tw},
    {"utran", utran_cmd},
    {"v", v_cmd},
    {"wait", wait},
    {"wh", wh},
    {"iset", iset_cmd},
    {"i1set", i1set_cmd},
    {"i2set", i2set_cmd},
    {"iparm", iparm_cmd},
    {"dv", dv_cmd, pass_dv},
    {"cz", cz_cmd},
    {"cset", cset, pass_cset},
    {"cre", cread, pass_cread},
    {"cwr", cwrite, pass_cwrite},
    {"st", [] { temperature.set(); }},
    {"rt", [] { temperature.show(); }},
    {"dt", [] { temperature.step(); }},
    {"chgt", [] { temperature.ramp(); }},
    {"dchg", [] { temperature.ramp(); }},
});

}  // namespace mirvo
