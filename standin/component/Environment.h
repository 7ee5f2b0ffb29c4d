#pragma once

#include <string>

namespace standin {

// Define and remove an environment variable. The traces ask the environment again only after such a change.
void SetEnvironment(const char* name, const std::string& value);
void UnsetEnvironment(const char* name);

}  // namespace standin
