#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::util::xml {

/// Makes the new content of an element from its old one. Both are raw XML: nothing is escaped.
class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;
    virtual std::string transform(std::string_view oldContent) = 0;
};

/// Answers one text, whatever the old content.
class StaticTransformationFunction final : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(std::string_view text) : text_(text) {}
    std::string transform(std::string_view /*oldContent*/) override { return text_; }

private:
    std::string text_;
};

/// The paths whose elements parseXml() gives a new content, and afterwards the places where it wrote each.
class TransformationSet {
public:
    /// Where a replacement stands in the output.
    struct Place {
        std::size_t offset;
        std::size_t length;

        bool operator==(const Place&) const = default;
    };

    /// Takes the function over and returns its index. Functions are numbered in the order in which they are added.
    std::size_t addFunction(std::unique_ptr<ITransformationFunction> function);

    /// Binds a path to a function and returns the entry's index. Throws std::out_of_range for an unknown function.
    std::size_t addTransformation(std::string_view path, std::size_t functionIndex);

    /// Adds a function that answers the text, binds the path to it and returns the entry's index.
    std::size_t addStaticTransformation(std::string_view path, std::string_view text);

    /// The number of entries.
    std::size_t size() const { return entries_.size(); }
    const std::string& getPath(std::size_t entry) const;

    /// Appends the entry's replacement for the old content to the output and notes its place.
    void apply(std::size_t entry, std::string_view oldContent, std::string& output);

    /// None for an index or a path without an entry.
    std::vector<Place> getPlaces(std::size_t entry) const;
    std::vector<Place> getPlaces(std::string_view path) const;

private:
    struct Entry {
        std::string path;
        ITransformationFunction* function;
        std::vector<Place> places;
    };

    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<ITransformationFunction>> functions_;
};

}  // namespace zorv::util::xml
