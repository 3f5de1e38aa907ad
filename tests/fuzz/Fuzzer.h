#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <gtest/gtest.h>

/// The one source file of a fuzzer defines this. A failed expectation ends the program, as does an exception that
/// leaves the function or the report of a sanitizer.
void fuzz(std::string_view input);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz({reinterpret_cast<const char*>(data), size});
    if (testing::Test::HasFailure()) std::abort();
    return 0;
}
