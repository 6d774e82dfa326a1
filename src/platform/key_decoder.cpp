// Escape sequences and the keys they stand for.
#include "platform/key_decoder.h"

#include <algorithm>
#include <array>

// Last, because it defines a macro for every capability name.
#include <term.h>

namespace mirvo::platform {
namespace {

constexpr char rubout = 0x7F;

struct KnownKey {
    std::uint8_t scan_code;
    const char* capability;
    std::array<const char*, 4> ansi;  // what follows the Esc
};

constexpr auto known_keys = std::to_array<KnownKey>({
    {scan::up, "kcuu1", {"[A", "OA"}},
    {scan::down, "kcud1", {"[B", "OB"}},
    {scan::right, "kcuf1", {"[C", "OC"}},
    {scan::left, "kcub1", {"[D", "OD"}},
    {scan::home, "khome", {"[H", "OH", "[1~", "[7~"}},
    {scan::end, "kend", {"[F", "OF", "[4~", "[8~"}},
    {scan::ins, "kich1", {"[2~"}},
    {scan::del, "kdch1", {"[3~"}},
    {scan::f1, "kf1", {"OP", "[11~"}},
    {scan::f2, "kf2", {"OQ", "[12~"}},
    {scan::f3, "kf3", {"OR", "[13~"}},
    {scan::f4, "kf4", {"OS", "[14~"}},
    {scan::f5, "kf5", {"[15~"}},
    {scan::f6, "kf6", {"[17~"}},
    {scan::f7, "kf7", {"[18~"}},
    {scan::f8, "kf8", {"[19~"}},
    {scan::f9, "kf9", {"[20~"}},
    {scan::f10, "kf10", {"[21~"}},
});

Key plain_key(char byte) {
    if (byte == rubout) return {ascii::backspace};
    if (byte == '\n') return {ascii::enter};
    return character_key(byte);
}

}  // namespace

KeyDecoder::KeyDecoder(const std::string& terminal_type) {
    if (!terminal_type.empty()) read_terminfo(terminal_type);
    for (const KnownKey& key : known_keys) {
        for (const char* tail : key.ansi) {
            if (tail != nullptr) sequences_.push_back({std::string("\033") + tail, key.scan_code});
        }
    }
}

void KeyDecoder::read_terminfo(const std::string& terminal_type) {
    int found = 0;
    setupterm(terminal_type.c_str(), -1, &found);
    if (cur_term == nullptr) return;
    for (const KnownKey& key : known_keys) {
        const char* bytes = tigetstr(key.capability);
        if (bytes != nullptr && bytes[0] == ascii::esc)
            sequences_.push_back({bytes, key.scan_code});
    }
    del_curterm(cur_term);
}

std::optional<Key> KeyDecoder::take_known_sequence() {
    for (const Sequence& sequence : sequences_) {
        if (!pending_.starts_with(sequence.bytes)) continue;
        pending_.erase(0, sequence.bytes.size());
        return Key{sequence.scan_code, true};
    }
    return std::nullopt;
}

bool KeyDecoder::may_become_known() const {
    return std::ranges::any_of(
        sequences_, [this](const Sequence& known) { return known.bytes.starts_with(pending_); });
}

// A terminal sends Alt and a key as Esc and the key's character. Esc O begins a sequence, so Alt
// with a capital O cannot be told from one.
std::optional<Key> KeyDecoder::take_alt_key() {
    if (pending_.size() < 2 || escape_length() != 1) return std::nullopt;
    const auto key = alt_key(pending_[1]);
    if (key) pending_.erase(0, 2);
    return key;
}

// The length of the control sequence at the front: 1 for a lone Esc, none while it is unfinished.
std::optional<std::size_t> KeyDecoder::escape_length() const {
    if (pending_.size() < 2 || (pending_[1] != '[' && pending_[1] != 'O')) return 1;
    for (std::size_t i = 2; i < pending_.size(); ++i) {
        if (pending_[i] < ' ') return i;
        if (pending_[i] >= '@') return i + 1;
    }
    return std::nullopt;
}

std::optional<Key> KeyDecoder::next(bool more_may_come) {
    while (!pending_.empty()) {
        std::size_t length = 1;
        if (pending_[0] == ascii::esc) {
            if (const auto key = take_known_sequence()) return key;
            const auto escape = escape_length();
            if (more_may_come && (!escape || may_become_known())) break;
            if (const auto key = take_alt_key()) return key;
            length = escape.value_or(pending_.size());
        }
        const char first = pending_[0];
        pending_.erase(0, length);
        // A key that the PC does not have is dropped whole, so that none of it gets typed.
        if (length == 1 && first != '\0') return plain_key(first);
    }
    return std::nullopt;
}

}  // namespace mirvo::platform
