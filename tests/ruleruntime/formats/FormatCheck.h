/*
 * Lets a test check, display and convert field values without setting up a real form. FormatCheck
 * builds the format definition from its description and holds everything else that a call needs:
 * metadata, sink, logger and display options. Calling the object with a value runs the check and
 * returns the result with the reported key and message. Its public members may be changed between
 * calls, whereas the display options are fixed at construction. expectFindings() runs a whole
 * table of values through one such object.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "ruleruntime/formats/IFormatDefinition.h"
#include "ruleruntime/formats/MetaStub.h"
#include "ruleruntime/interfaces/IDaten.h"
#include "ruleruntime/interfaces/ValidationLogger.h"
#include "ruleruntime/values/Darstellungsoptionen.h"
#include "support/DisplaySettings.h"
#include "support/RecordingErgebnis.h"
#include "support/Thrown.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {

/// Checks and converts values of a field whose path is "P", in a form with a decimal comma.
class FormatCheck {
public:
    /// Key and message are empty when nothing was reported.
    struct Outcome {
        // May be fehler while key and message are empty, namely in a run for hints.
        Pruefergebnis result;
        std::string key;
        std::string message;
    };

    // The comma is the decimal separator of the form itself; the settings may name another one for
    // display.
    explicit FormatCheck(const FormatSatz& satz, const Settings& settings = {})
        : format(erzeugeFormatDefinition(satz)), options_(',', information(settings), 2017) {}

    std::unique_ptr<IFormatDefinition> format;
    MetaStub meta;
    RecordingErgebnis sink;
    // Not owned, so it must outlive the calls. Null unless a test provides some.
    const IDefdatenSteuernummer* masterData = nullptr;
    // Replaceable by a test, but never by null, because each check dereferences it.
    std::unique_ptr<ValidationLogger> logger = std::make_unique<ValidationLogger>(nullptr);
    bool hintsOnly = false;
    bool prefilled = false;

    Outcome operator()(std::string_view value) {
        // Without this, an earlier failure would still be counted below and returned as the
        // outcome of this value.
        sink.errors.clear();
        const IdentifierImpl identifier("P", 2, 3, ohneUsb);
        const Pruefergebnis result = format->pruefe(
            {value, identifier, sink, hintsOnly, options_, masterData, *logger, Paths(), prefilled}, meta);
        // The condition groups as (valid or hintsOnly) ? 0 : 1. A format must therefore stop at
        // its first error and not collect several.
        EXPECT_EQ(sink.errors.size(), result == Pruefergebnis::gueltig || hintsOnly ? 0U : 1U) << value;
        if (sink.errors.empty()) return {result, "", ""};
        return {result, sink.errors[0].fehlercode, sink.errors[0].meldung};
    }

    // The flag gives the direction: true turns the stored form into the displayed one, false turns
    // it back.
    std::string displayed(std::string_view value) const {
        return format->konvertiere(value, options_, true, masterData);
    }
    std::string internal(std::string_view value) const {
        return format->konvertiere(value, options_, false, masterData);
    }

    template <typename T>
    T parameter(std::string_view key) const {
        // Throws boost::bad_any_cast if the key is not answered or holds another type. T must
        // match exactly; use answers() to test for absence.
        return boost::any_cast<T>(format->getParameter(key));
    }
    bool answers(std::string_view key) const { return !format->getParameter(key).empty(); }

private:
    // Supplies the name of the identifier as its path, which is why messages contain '$P$'. No
    // other field has a value here.
    struct Paths final : IDaten {
        std::string getWert(const IIdentifier& /*identifier*/) const override { return {}; }
        std::string getPfad(const IIdentifier& identifier) const override { return identifier.getName(); }
        std::unique_ptr<IDatenIterator> createIterator() const override { return nullptr; }
    };

    Darstellungsoptionen options_;
};

/// A value with the key that it is reported under, and a piece of the message. No key means that it is valid.
struct Finding {
    std::string_view value;
    std::string_view key;
    std::string_view messagePiece;
};

// Omitted members of a Finding are empty: an empty key demands that nothing was reported, and an
// empty piece is found in any message. The check is taken as an rvalue but used in place, so its
// settings and flags apply to every value.
inline void expectFindings(FormatCheck&& check, std::initializer_list<Finding> findings) {
    for (const auto& [value, key, messagePiece] : findings) {
        const FormatCheck::Outcome outcome = check(value);
        EXPECT_EQ(outcome.key, key) << value;
        EXPECT_NE(outcome.message.find(messagePiece), std::string::npos) << value << ": " << outcome.message;
        // Templates mark placeholders as '$<...>$', so a remaining '<' means that one was not
        // replaced. Values that contain '<' themselves are unsuitable if the message quotes them.
        EXPECT_EQ(outcome.message.find('<'), std::string::npos) << "unfilled placeholder: " << outcome.message;
    }
}

}  // namespace tabrelrules_30_0
