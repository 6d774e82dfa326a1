// Lets the operator edit the title and the heading.
#include "shell/files/title.h"

#include "shell/console/line_editor.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/override.h"

namespace mirvo {
namespace {

bool ask_title = true;

void offer(const char* what, LongText& text) {
    dprint(To::console, "New %s? (<cr> if OK)\n> %s", what, text.c_str());
    edit_line(text.buffer().first(LongText::capacity), EditMode::edit);
}

bool offered() { return enq != 0 && title_ok; }

void offer_both(LongText& title, LongText& heading) {
    if (ask_title) offer("title", title);
    offer("heading", heading);
}

}  // namespace

void title_prompt() {
    if (!offered()) return;
    if (passing_answers) {
        // A command that does not run keeps neither text, but the title is not asked for again.
        LongText title = exp;
        LongText heading = head;
        offer_both(title, heading);
    } else {
        offer_both(exp, head);
    }
    ask_title = false;
}

void title_cmd() {
    ask_title = true;
    const Override asking(enq, 1);
    title_prompt();
}

}  // namespace mirvo
