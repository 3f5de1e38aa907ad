#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "util/xml/TransformationSet.h"
#include "util/xml/XPathNode.h"
#include "util/xml/XmlReadResult.h"

/// Picks values out of a document in memory by their paths, without building a tree.
namespace zorv::util::xml {

/// Thrown by a transformation function, it ends the read with the error `handler`.
class XmlReaderHandlerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Lets a read go on where an earlier one stopped. All reads with one state take the same document, one at a time.
class XmlReaderState {
public:
    XmlReaderState();
    ~XmlReaderState();

    /// Known to the reader alone.
    struct Progress;
    Progress& progress() { return *progress_; }

private:
    std::unique_ptr<Progress> progress_;
};

/// Reads up to the end, the start tag at `stopPath`, or the value that satisfies the last request; errors beyond
/// that go unseen. With an expected encoding, the document is read in it and may declare no other.
///
/// The result points into the document, and reports a malformed one. Throws boost::bad_lexical_cast for a path whose
/// index is no number, and std::runtime_error for a name or namespace outside ISO-8859-15.
XmlReadResult readXml(std::string_view document, const XPathNode& requests, std::string_view stopPath = {},
                      XmlReaderState* state = nullptr, std::string_view expectedEncoding = {});

/// As readXml(). Unless `output` is null, it also appends the transformed document to it.
XmlReadResult parseXml(std::string_view document, const XPathNode& requests, TransformationSet& transformations,
                       std::string* output, std::string_view stopPath = {}, XmlReaderState* state = nullptr,
                       std::string_view expectedEncoding = {});

/// The first value at the path, decoded or raw; empty when there is none.
/// Throws std::runtime_error when the document fails before it.
std::string readXmlValue(std::string_view document, std::string_view path);
std::string readXmlRawValue(std::string_view document, std::string_view path);

/// The document with the replacement, which is raw XML, as the content of every element at the path.
/// Throws std::runtime_error for a malformed document.
std::string transformXml(std::string_view document, std::string_view path, std::string_view replacement);

}  // namespace zorv::util::xml
