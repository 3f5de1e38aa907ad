/*
 * Checks the encoding in the XML declaration against the expected one while the document is being
 * parsed. Without a declared encoding, ISO-8859-15 remains the assumption.
 */
#include "util/xml/XmlEncodingHandler.h"

#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/Strings.h"
#include "util/xml/Transcoding.h"

namespace zorv::util::xml {

XmlEncodingHandler::XmlEncodingHandler(std::string_view expectedEncoding)
    : expectedEncoding_(expectedEncoding), declaredEncoding_(latin9::name) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* /*version*/, const XMLCh* encoding, const XMLCh* /*standalone*/,
                                 const XMLCh* /*detectedEncoding*/) {
    if (!encoding || *encoding == 0) return;
    encodingDeclared_ = true;
    // With no expectation there is nothing to compare, and only the fact of the declaration is
    // kept.
    if (expectedEncoding_.empty()) return;

    declaredEncoding_ = StrX(encoding).str();
    // Case does not matter, so "utf-8" meets an expected "UTF-8".
    if (compareIgnoreCase(trimView(declaredEncoding_), trimView(expectedEncoding_)) != 0) {
        throw WrongEncodingException(concat("Falsches Encoding der XML-Daten: \"", declaredEncoding_,
                                            "\". Erwartetes Encoding ist \"", expectedEncoding_, '"'));
    }
}

}  // namespace zorv::util::xml
