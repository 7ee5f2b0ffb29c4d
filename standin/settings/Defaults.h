#pragma once

namespace standin {

// Gives the settings that the user has never chosen the values with which the host is delivered.
void FillInDefaultSettings();

}  // namespace standin
