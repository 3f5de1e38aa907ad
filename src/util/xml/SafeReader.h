#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

/// The one set-up of Xerces: every parser of this project is made here.
namespace zorv::util::xml {

inline constexpr std::size_t maxElementDepth = 256;

/// Initialises Xerces on the first call and terminates it when this library is unloaded. Xerces counts both,
/// so a host may initialise and terminate it as well. The functions of this folder call this themselves.
void ensureXmlPlatform();

/// A reader for documents from outside, with namespaces and source offsets on and validation off.
/// Offsets count from the first byte of the input, also behind a byte-order mark.
///
/// It opens no file and no connection: an external DTD or a schema hint is accepted and not followed. An entity
/// declaration, a control character that only XML 1.1 allows, nesting beyond maxElementDepth, and namespaces or
/// attributes in numbers that would stall the parser are fatal errors: they go to the error handler like a syntax
/// error, and end the parse with a SAXParseException unless the handler throws something else.
///
/// Leave the features for validation and loading alone, and never set the DTD, declaration or lexical handler to
/// null: Xerces then stops reporting declarations. No declaration is passed on to a handler.
std::unique_ptr<xercesc::SAX2XMLReader> createSafeReader();

/// An input over the document's own bytes, which must outlive the parse.
/// A non-empty `encoding` overrides what the document declares.
std::unique_ptr<xercesc::InputSource> createMemorySource(std::string_view document, std::string_view systemId,
                                                         std::string_view encoding = {});

}  // namespace zorv::util::xml
