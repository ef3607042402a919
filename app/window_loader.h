// Loading the window road, which lives in a module of its own.
#pragma once

// The entry point the window module exports: runs the window road as
// qv::RunWindow does and answers the program's exit status.
// `inputFile` names the window's input file; empty for the stored choice.
extern "C" int QorvexRunWindow(int argc, char** argv, const char* inputFile);

namespace qv {

// Loads the window module from beside the program (or from the library folder
// of an installation) and runs the window road. When the module cannot be
// loaded, says why in one line on stderr and answers 2.
int RunWindowModule(int argc, char** argv, const char* inputFile = "");

}  // namespace qv
