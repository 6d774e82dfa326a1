// The date and time as text.
#pragma once

namespace mirvo {

// As in "Sat Jan  1 12:00:00 2000". The next call replaces the text.
const char* date_str();

}  // namespace mirvo
