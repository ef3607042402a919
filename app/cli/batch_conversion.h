// Many files in one run of the options form: each converted on its own,
// several at once, reported in argument order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/cli/file_conversion.h"

namespace qv {

struct CommandOptions;

// Where each input's document goes: -o, or standard output for standard
// input, or the input's name with ".html" in -d's folder or beside it.
std::vector<FileJob> PlanJobs(const CommandOptions& command);

// The refusal of a plan in which two inputs would write one output (the
// same name, or names that lead to one file), naming both inputs and the
// output; none when every output is its own. Which input won would depend
// on which job finished last.
std::optional<std::string> SharedOutputRefusal(const std::vector<FileJob>& jobs);

// Converts every job with `options` and a copy of `host` each, `workers` at
// a time. Failures go to stderr as "Qorvex: FILE: reason", in the jobs'
// order, and a summary line ends them. Answers the exit status: 0 all
// converted, 1 only inputs not found, 2 otherwise.
int ConvertFiles(const std::vector<FileJob>& jobs, const CommandLineHost& host,
                 const ConversionOptions& options, unsigned workers);

}  // namespace qv
