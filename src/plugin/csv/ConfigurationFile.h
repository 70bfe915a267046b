#pragma once

#include "plugin/csv/CsvSettings.h"

// Tells the host how a file was understood: writes the settings as "key=value" lines in UTF-16 to
// their configuration path, if they have one. Failures are silent.
void WriteConfigurationFile(const CsvSettings& settings) noexcept;
