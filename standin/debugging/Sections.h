// The collapsible sections of a trace page. In a browser, resources/graphic/debugscript.js works them; a view that
// runs no script has these functions.
#pragma once

#include <string>
#include <string_view>

namespace standin::sections {

// A heading with the section's button, and the start of the section, expanded. The button links to "#" and `name`.
std::string Start(std::string_view name, std::string_view headingClass, std::string_view headingHtml);
inline constexpr std::string_view kEnd = "</div>\n";

// Expands the section of that name, or collapses it.
void Toggle(std::string& page, std::string_view name);

std::string WithoutCollapsed(std::string_view page);

}  // namespace standin::sections
