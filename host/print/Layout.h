#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "print/ClassRegistry.h"
#include "print/PageDescription.h"
#include "print/PageFlow.h"
#include "zorvapi/print/Predicate.h"

namespace zorv::host::print {

/// Outputs the format templates of one render into a PDF document. Borrows the description and the state.
/// Whatever is wrong with a template is a PrintException.
class Layout {
public:
    /// Makes the conditions and begins the first page, so the global variables must be set.
    Layout(const PageDescription& description, const ClassRegistry& classes, print2::FormatState& state);

    /// Outputs the format template that an element of the running data names, if it names one.
    void output(const Element& element);
    /// Ends the repetition of rows on further pages.
    void endSheet() { flow_.endRepeats(); }
    /// The bytes of the PDF file.
    std::string finish();

private:
    using Predicate = print2::formatting::finder::FormatConditionalAssignmentPredicate;

    /// Where layout elements go: onto a page that is being begun, into a row, or else into the running area.
    struct Target {
        std::optional<Box>* pageArea = nullptr;
        Row* row = nullptr;
        int depth = 0;
    };

    Box decoratePage(int number);
    void call(const Element& caller, Target target);
    void outputChildren(const Element& parent, const Target& target);
    bool outputOnPage(const Element& element, std::optional<Box>& area);
    bool outputInFlow(const Element& element, int depth);
    bool outputInRow(const Element& element, Row& row);

    const PageDescription& description_;
    print2::FormatState& state_;
    std::map<const Element*, std::shared_ptr<Predicate>> conditions_;
    std::map<std::string, Column, std::less<>> columns_;
    PdfCanvas canvas_;
    PageFlow flow_;
};

}  // namespace zorv::host::print
