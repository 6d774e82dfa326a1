// The line editor, and the yes-or-no question that is asked through it.
#pragma once

#include "shell/text.h"

namespace mirvo {

enum class EditMode {
    new_line,  // prompts with ":", and has the history and the keys F9 and F10
    edit,      // the caller has printed "> " and the text
};

// The line ends with Enter. At a terminal a character that the buffer has no room for is refused
// with the bell. From a pipe, an edit takes the whole line, and keeps of it what fits; a new line
// that does not fit is left out, with a message, and gives false.
bool edit_line(TextBuffer buffer, EditMode mode);

// The caller prints the question. Yes is an answer that begins with y or Y.
bool ask_yes();

}  // namespace mirvo
