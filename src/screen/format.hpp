#pragma once
// Number formatting through a template of "#" digit fields.
#include <string>
#include <string_view>

namespace dk::screen {

// Copies `text_template` from 1-based `position` up to its next "#" field and writes `value` there:
// rounded half away from zero, right-aligned in spaces, "-" taking one position, or "%" and all
// digits when too wide. Copies on to the following field or the end, appending to `output`.
// Returns the position of that following field, or 0 at the end of the template.
int format_number_using(std::string_view text_template, double value, int position, std::string& output);

}  // namespace dk::screen
