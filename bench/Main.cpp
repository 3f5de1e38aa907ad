// Runs the benchmarks, and ends with their times as ratios, which say more than times do about another machine.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <xercesc/util/PlatformUtils.hpp>

#include "support/Declaration.h"
#include "support/RunProgram.h"
#include "support/TemporaryDirectory.h"
#include "util/Concat.h"

namespace zorv::bench {
namespace {

/// The time of one benchmark, divided by that of another.
struct Ratio {
    const char* figure;
    const char* dividend;
    const char* divisor;
    /// Makes up for different amounts of work.
    double factor = 1;
};

constexpr double perSheet = 10'000.0 / 99'999;

constexpr Ratio ratios[] = {
    {"read + process, 10,000 valid sheets, warm, against the bare parse", "warm/valid/10000", "bareParse/10000"},
    {"read + process, 10,000 faulty sheets, warm, against the bare parse", "warm/faulty/10000", "bareParse/10000"},
    {"read + process, 10,000 valid sheets, cold, against the bare parse", "cold/valid/10000", "bareParse/10000"},
    {"read + process, 10,000 faulty sheets, cold, against the bare parse", "cold/faulty/10000", "bareParse/10000"},
    {"read + process, one valid sheet, warm, against the bare parse", "warm/valid/1", "bareParse/1"},
    {"read + process, one faulty sheet, warm, against the bare parse", "warm/faulty/1", "bareParse/1"},
    {"time per field, 99,999 valid sheets against 10,000, cold", "cold/valid/99999", "cold/valid/10000", perSheet},
    {"time per field, 99,999 faulty sheets against 10,000, cold", "cold/faulty/99999", "cold/faulty/10000", perSheet},
    {"writing the internal form, 10,000 sheets, against the bare parse", "writeNds/10000", "bareParse/10000"},
    {"time per printed sheet, 1,000 sheets against 100", "print/1000", "print/100", 0.1},
    {"throughput of eight threads against one", "threads/1", "threads/8", 8},
};

/// Keeps the fastest repetition of each benchmark, since whatever else the machine does can only add time.
class FastestRuns final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override {
        PrintBasicContext(&GetErrorStream(), context);
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            const std::string name = util::concat(run.run_name.function_name, '/', run.run_name.args);
            double& fastest = seconds_.try_emplace(name, seconds).first->second;
            fastest = std::min(fastest, seconds);
        }
    }

    /// Leaves out the ratios whose benchmarks a filter has kept from running.
    void Finalize() override {
        for (const auto& [name, seconds] : seconds_) std::printf("%-20s %12.3f ms\n", name.c_str(), 1000 * seconds);
        std::puts("");
        for (const Ratio& ratio : ratios) {
            if (!seconds_.contains(ratio.dividend) || !seconds_.contains(ratio.divisor)) continue;
            const double value = ratio.factor * seconds_.at(ratio.dividend) / seconds_.at(ratio.divisor);
            std::printf("%-68s %6.2f times\n", ratio.figure, value);
        }
    }

private:
    std::map<std::string, double> seconds_;
};

/// The largest resident size of zorvhost, on valid and on faulty sheets.
/// A child's figure starts at its parent's, so this is to be measured before any benchmark has run.
long peakMebibytesOfCheck(int sheetCount) {
    const test::TemporaryDirectory directory;
    const auto check = [&directory](const test::Declaration& declaration, int expectedStatus) {
        const test::ProgramRun run =
            test::runProgram({ZORV_HOST, "check", directory.write("in.xml", declaration.xml())});
        if (run.status != expectedStatus) throw std::runtime_error(run.err);
        return run.peakKibibytes;
    };
    const long valid = check(test::validDeclaration(sheetCount), 0);
    const long faulty = check(test::faultyDeclaration(sheetCount), 1);
    return std::max(valid, faulty) / 1024;
}

/// glibc raises these limits to these values as it sees large blocks freed. Fixed, they do not depend on what ran
/// before.
void fixAllocatorLimits() {
    constexpr int mebibyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 * mebibyte);
    mallopt(M_TRIM_THRESHOLD, 64 * mebibyte);
}

void run() {
    const long peak = peakMebibytesOfCheck(10'000);
    fixAllocatorLimits();
    FastestRuns reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("%-68s %6ld MiB\n", "peak memory of zorvhost check, 10,000 sheets", peak);
}

}  // namespace
}  // namespace zorv::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    try {
        xercesc::XMLPlatformUtils::Initialize();
        zorv::bench::run();
        xercesc::XMLPlatformUtils::Terminate();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zorvbench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
