/*
 * Keeps the replacement functions apart from the paths that use them, so that several paths can
 * share one function. The set owns the functions, and an entry only points to its own. Each call
 * of apply() adds a place to its entry, which getPlaces() later returns as a copy.
 */
#include "util/xml/TransformationSet.h"

#include <algorithm>
#include <utility>

namespace zorv::util::xml {

std::size_t TransformationSet::addFunction(std::unique_ptr<ITransformationFunction> function) {
    functions_.push_back(std::move(function));
    return functions_.size() - 1;
}

std::size_t TransformationSet::addTransformation(std::string_view path, std::size_t functionIndex) {
    // The pointer stays valid when functions_ grows, because only the owning pointers move then.
    entries_.push_back({.path = std::string(path), .function = functions_.at(functionIndex).get()});
    return entries_.size() - 1;
}

std::size_t TransformationSet::addStaticTransformation(std::string_view path, std::string_view text) {
    return addTransformation(path, addFunction(std::make_unique<StaticTransformationFunction>(text)));
}

const std::string& TransformationSet::getPath(std::size_t entry) const {
    return entries_.at(entry).path;
}

void TransformationSet::apply(std::size_t entry, std::string_view oldContent, std::string& output) {
    // Runs first, so an unknown entry or a throwing function leaves output and places untouched.
    const std::string replacement = entries_.at(entry).function->transform(oldContent);
    // The offset must be taken before appending: a replacement of 4 bytes after 10 bytes of output
    // is noted as 10 and 4.
    entries_[entry].places.push_back({.offset = output.size(), .length = replacement.size()});
    output += replacement;
}

std::vector<TransformationSet::Place> TransformationSet::getPlaces(std::size_t entry) const {
    return entry < entries_.size() ? entries_[entry].places : std::vector<Place>();
}

std::vector<TransformationSet::Place> TransformationSet::getPlaces(std::string_view path) const {
    // A path that is not found gives the index size(), for which the other overload returns
    // nothing. Of several entries with the same path, the first counts.
    return getPlaces(static_cast<std::size_t>(std::ranges::find(entries_, path, &Entry::path) - entries_.begin()));
}

}  // namespace zorv::util::xml
