#pragma once

#include "qo/kbl/StringBase.h"

// Cuts a path into four parts that join to it again: "C:", "\data\", "run", ".csv". Both kinds of
// slash separate, and a colon after the last slash belongs to the name. Returns whether the path
// has a drive, a directory and an extension.
bool SplitPath(const qo::kbl::String& path, qo::kbl::String& drive, qo::kbl::String& dir,
               qo::kbl::String& name, qo::kbl::String& ext);

// Cuts it into two: "C:\data\" and "run.csv". Either pointer may be null.
void SplitDirectoryAndName(const qo::kbl::String& path, qo::kbl::String* directory,
                           qo::kbl::String* fileName);
