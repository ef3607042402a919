// How the command-line road meets the signals that would end it mid-run.
#pragma once

namespace qv {

// SIGINT, SIGTERM, SIGHUP and SIGQUIT remove the run's named temporary file
// (where the file system has no unnamed ones) and then end the program as
// they would have; SIGXFSZ is ignored, so that a write past the file-size
// limit fails with its reason and the run reports it.
void HandleRunSignals();

}  // namespace qv
