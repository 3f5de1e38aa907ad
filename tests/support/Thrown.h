#pragma once

#include <stdexcept>
#include <string>

/// The text of the exception that the call throws. One of another type passes, and fails the test.
template <typename Exception = std::runtime_error, typename Call>
std::string thrownBy(const Call& call) {
    try {
        call();
    } catch (const Exception& error) {
        return error.what();
    }
    return "nothing thrown";
}
