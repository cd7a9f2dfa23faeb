/*
 * Writes one number into a template of '#' fields per call. A call copies the literal text up to
 * the next field and fills the field with the rounded number. It then copies the literals up to
 * the following field and returns that field's 1-based position. Callers chain calls through the
 * template until 0 comes back.
 */
#include "screen/format.hpp"

#include <cmath>
#include <cstdio>

namespace dk::screen {

namespace {

// Copies literal bytes from `from` (0-based) to the next '#', returning that index or npos.
std::size_t copy_literal(std::string_view text_template, std::size_t from, std::string& output) {
    const std::size_t field = text_template.find('#', from);
    const std::size_t end = field == std::string_view::npos ? text_template.size() : field;
    if (from < end) output.append(text_template.substr(from, end - from));
    return field;
}

std::string number_text(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    char digits[400];
    // The value is rounded first and only its magnitude is formatted, so the minus sign is added
    // by hand and takes one position of the field.
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(std::round(value)));
    std::string text(value < 0 ? "-" : "");
    return text.append(digits);
}

}  // namespace

int format_number_using(std::string_view text_template, double value, int position, std::string& output) {
    // Positions below 1 start at the beginning of the template.
    const std::size_t start = position < 1 ? 0 : static_cast<std::size_t>(position - 1);
    if (start >= text_template.size()) return 0;
    const std::size_t field = copy_literal(text_template, start, output);
    if (field == std::string_view::npos) return 0;

    // With template "ab##c" at position 1, "ab" is copied, the field starts at index 2 and is 2
    // wide. The value 7 becomes " 7" and 123 becomes "%123". "c" follows, and the result is 0
    // because no '#' is left.
    const std::size_t width = text_template.find_first_not_of('#', field) == std::string_view::npos
                                  ? text_template.size() - field
                                  : text_template.find_first_not_of('#', field) - field;
    const std::string number = number_text(value);
    if (number.size() > width)
        output.append("%").append(number);
    else
        output.append(width - number.size(), ' ').append(number);

    const std::size_t next = copy_literal(text_template, field + width, output);
    return next == std::string_view::npos ? 0 : static_cast<int>(next + 1);
}

}  // namespace dk::screen
