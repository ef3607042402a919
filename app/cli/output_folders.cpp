/*
 * Turns input names into output paths by text alone; only MakeOutputFolders touches the disk, and
 * it takes the jobs already planned, before the first is converted.
 */
#include "app/cli/output_folders.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "app/cli/command_options.h"

namespace qv {
namespace {

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string KeptFolderRefusal(const std::string& input) {
    if (input == kStandardStream) return {};
    const std::filesystem::path path(input);
    if (path.is_absolute()) return "an absolute path cannot keep its folder under --output-dir";
    // Whole parts are compared: "a/../b" is refused though it stays inside, while "a..b/c" passes.
    for (const std::filesystem::path& part : path)
        if (part == "..") return "a path with '..' cannot keep its folder under --output-dir";
    return {};
}

std::string OutputInFolder(const std::string& input, const std::string& outputDir,
                           bool keepFolders) {
    // The ending is added, not swapped: "notes/a.md" under "out" gives "out/notes/a.md.html" with
    // folders kept, "out/a.md.html" without.
    const std::string name = (keepFolders ? input : BaseName(input)) + ".html";
    return outputDir + '/' + name;
}

std::string MakeOutputFolders(const std::vector<FileJob>& jobs) {
    // Many files share a folder: each is made once.
    std::set<std::filesystem::path> made;
    for (const FileJob& job : jobs) {
        if (job.output == kStandardStream) continue;
        const std::filesystem::path folder = std::filesystem::path(job.output).parent_path();
        // A bare file name has an empty parent, so there is nothing to make.
        if (folder.empty() || !made.insert(folder).second) continue;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // A folder that already exists sets no error; those made before a failure stay.
        if (error) return "Qorvex: " + folder.string() + ": " + error.message();
    }
    return {};
}

}  // namespace qv
