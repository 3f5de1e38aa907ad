#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "util/Strings.h"

namespace zorv::test {

/// What pdftotext reads, in UTF-8. With "-raw", a line for each baseline in the order of drawing.
/// Throws when the file draws any complaint.
inline std::string pdfText(const std::string& path, const char* mode = "-raw") {
    const ProgramRun run = runProgram({"pdftotext", mode, "-enc", "UTF-8", path, "-"});
    if (run.status != 0 || !run.err.empty()) throw std::runtime_error("pdftotext: " + run.err);
    return run.out;
}

inline std::vector<std::string> pdfPages(const std::string& path, const char* mode = "-raw") {
    std::vector<std::string> pages = util::split(pdfText(path, mode), "\f");
    pages.pop_back();
    for (std::string& page : pages) util::trimInPlace(page);
    return pages;
}

}  // namespace zorv::test
