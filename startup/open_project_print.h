#pragma once
// Printing the open project: the check every print command starts with, and
// the open project's sheet as a PDF, for the program and the command line.

#include <string>

// The print command's first step: without an open project it tells the user
// "Aby właczyć opcje wydruku należy otworzyć projekt" and gives false.
bool projectOpenForPrinting();

// The open project's sheet as the program's print layout describes it, in a
// one-page PDF at `path`. `printScale` below 1 takes the layout's print
// scale, or the drawing scale when the layout has none; `dpi` below 1 is
// kDefaultPdfDpi. -1 without an open project or when the file is not written.
int printOpenProjectToPdf(const std::string& path, int printScale = 0, int dpi = 0);
