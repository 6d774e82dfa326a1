// The program's one type of text: a fixed capacity, always terminated, cut to fit.
#pragma once

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <span>
#include <string_view>

namespace mirvo {

// The storage of a text of any capacity, with the room for its terminator.
using TextBuffer = std::span<char>;

constexpr void store(TextBuffer buffer, std::string_view text) {
    const std::size_t length = std::min(text.size(), buffer.size() - 1);
    for (std::size_t i = 0; i < length; ++i) buffer[i] = text[i];
    buffer[length] = '\0';
}

template <std::size_t Capacity>
class Text {
public:
    static constexpr std::size_t capacity = Capacity;

    constexpr Text() = default;
    constexpr Text(std::string_view text) { store(chars_, text); }
    constexpr Text(const char* text) { store(chars_, text); }
    template <std::size_t Other>
    constexpr Text(const Text<Other>& other) : Text(other.view()) {}

    [[gnu::format(printf, 1, 2)]] static Text format(const char* pattern, ...) {
        Text text;
        std::va_list values;
        va_start(values, pattern);
        std::vsnprintf(text.chars_.data(), text.chars_.size(), pattern, values);
        va_end(values);
        return text;
    }

    constexpr const char* c_str() const { return chars_.data(); }
    constexpr std::string_view view() const { return c_str(); }
    constexpr operator std::string_view() const { return view(); }
    constexpr TextBuffer buffer() { return chars_; }

    constexpr std::size_t size() const { return view().size(); }
    constexpr bool empty() const { return front() == '\0'; }
    // '\0' for an empty text.
    constexpr char front() const { return chars_[0]; }

    // False when some of it did not fit.
    constexpr bool append(std::string_view text) {
        const std::size_t length = size();
        store(buffer().subspan(length), text);
        return length + text.size() <= Capacity;
    }

    // A position behind the end is reached with blanks; one beyond the capacity is ignored.
    constexpr void put(std::size_t position, char character) {
        if (position >= Capacity) return;
        while (size() <= position) append(" ");
        chars_[position] = character;
    }

    friend constexpr bool operator==(const Text& text, std::string_view other) {
        return text.view() == other;
    }

private:
    std::array<char, Capacity + 1> chars_{};
};

using Label = Text<9>;
using Name = Text<29>;
using LongText = Text<79>;
using Line = Text<159>;
// Holds any double in "%f".
using NumberText = Text<319>;

constexpr bool is_blank(char character) { return character == ' ' || character == '\t'; }
constexpr bool is_digit(char character) { return character >= '0' && character <= '9'; }

constexpr char to_lower(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                                : character;
}

constexpr char front_of(std::string_view text) { return text.empty() ? '\0' : text.front(); }

constexpr std::string_view skip_blanks(std::string_view text) {
    while (is_blank(front_of(text))) text.remove_prefix(1);
    return text;
}

constexpr std::string_view skip_digits(std::string_view text) {
    while (is_digit(front_of(text))) text.remove_prefix(1);
    return text;
}

constexpr std::string_view skip_sign(std::string_view text) {
    return text.substr(text.starts_with('+') || text.starts_with('-') ? 1 : 0);
}

// Compares without regard to case; 0 when the texts are the same.
constexpr int ncase_cmp(std::string_view a, std::string_view b) {
    const auto [left, right] = std::ranges::mismatch(a, b, {}, to_lower, to_lower);
    return (left == a.end() ? 0 : to_lower(*left)) - (right == b.end() ? 0 : to_lower(*right));
}

}  // namespace mirvo
