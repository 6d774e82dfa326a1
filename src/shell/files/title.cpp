// Lets the operator edit the title and the heading.
#include "shell/files/title.h"

#include "shell/console/line_editor.h"
#include "shell/console/print.h"
#include "shell/override.h"

namespace mirvo {
namespace {

bool ask_title = true;

void offer(const char* what, LongText& text) {
    dprint(To::console, "New %s? (<cr> if OK)\n> %s", what, text.c_str());
    edit_line(text.buffer().first(LongText::capacity), EditMode::edit);
}

}  // namespace

void title_prompt() {
    if (enq == 0 || !title_ok) return;
    if (ask_title) offer("title", exp);
    ask_title = false;
    offer("heading", head);
}

void title_cmd() {
    ask_title = true;
    const Override asking(enq, 1);
    title_prompt();
}

}  // namespace mirvo
